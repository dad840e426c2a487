<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="のﾊﾞｰｼﾞｮﾝ情報">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾊﾞｰｼﾞｮﾝ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾊｰﾄﾞ本体ﾊﾞｰｼﾞｮﾝ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="現時点ではｼｽﾃﾑ情報を使用できません">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ｼｽﾃﾑ情報(&amp;S)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quellin ヘルプ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="目次">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="戻る">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="進む">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quellin ヘルプ － ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ヘルプを検索">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="「%1」は見つかりません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1（%2）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="&#xa;Quellin&#xa;&#xa;　　　Version ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計 PC コントローラ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="中止">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="・">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="指定された期間に記録がありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デマンド時限は 15、30、60 分のいずれかです。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間の終わりが始まりより前です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" ～ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録数">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録周期">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 秒">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="欠測">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 件（%2 か所）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時刻の前後">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 件（時刻順に集計）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力量">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="積算電力量の差">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大デマンド">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 kW（%2 から%3）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="、時限を満たす区間なし">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="負荷率">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="平均力率">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間の始め">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間の終わり">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録周期(秒)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="欠測数">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力量(kWh)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="積算電力量の差(kWh)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デマンド時限(分)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大デマンド(kW)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大デマンドの時限の始め">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="負荷率(%)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="平均力率(%)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="欠測の前の記録">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="欠測の後の記録">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="欠測件数">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時限の始め">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デマンド(kW)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時限を満たす">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時刻">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="日付">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ブック %1 を作成できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ブック %1 を書き込めません（%2）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ブック %1 を書き込めません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ハードバージョンを調べてます。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ハードバージョン ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="&#xd;&#xa;一時データはそのまま残し、次の計測・読込で置き換えます。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="&#xd;&#xa;削除せずに次のファイルへ移しました。&#xd;&#xa;%1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="参照してません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="エラー">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="でエラーが起こりました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="エラー：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="メモリが不足しています。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="アプリケーション定義またはオブジェクト定義のエラーです。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="プロシージャの呼び出し、または引数が不正です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="型が一致しません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="オーバーフローしました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ハードバージョン確認">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="インデックスが有効範囲にありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="使い方は quellin-cli --help で表示します。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測開始に失敗しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="メモリ一覧に番号 %1 の計測はありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計はダウンロードのブロックを送り続けている可能性があります。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="周期は 時:分:秒 の形で指定して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録する項目 %1 はありません（1～%2）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録 %1 件">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="　有効電力 %1 W　積算電力量 %2 kWh">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測を終了しました。記録 %1 件、計測時間 %2、書いたファイル：%3">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="なし">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="、">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間：%1 ～ %2（記録 %3 件、周期 %4 秒、欠測 %5 件）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="  欠測：%1 ～ %2 の間 %3 件">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時刻が前の記録より前の記録が %1 件あります（時刻順に並べて集計しました）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1：最小 %2（%3）最大 %4（%5）平均 %6">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力量：%1 kWh">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大デマンド（%1分）：%2 kW（%3 から）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="  （時限を満たす区間がないため、全区間の最大です）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="負荷率：%1 %">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="平均力率：%1 %">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="日時 %1 が読めません（例：2024/05/13 09:00:00）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信条件 %1 は使えません（例：9600,N,8,1）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="中断しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（TMP.INF が壊れています）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（読めない記録があります）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="前回の計測データ（%1件）%3を %2 に移しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定ファイル %1 を読めません。%2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="上限">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="下限">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="の値がないと継続時間は使えません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="は数値で入力して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="継続時間は 0～%1 秒の整数で入力して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="上限は下限より大きな値にして下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力制御出力のレベル設定を確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力制御出力の単位設定を確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="漏電電流制御出力の入力ＣＨ設定を確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="温度制御出力の入力ＣＨ設定を確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="温度制御出力のレベルを確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="各制御出力のＯＮ時間を確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="各制御出力のＯＦＦレベルを確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="各制御出力のＯＦＦ時間を確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電圧値は数値を設定してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電圧値の設定を確認してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="接触">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="非接触">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="　１分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="　５分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="１０分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="１５分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="３０分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="６０分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="タイマ OFF">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="タイマ ON ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="　Ｗ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＫＷ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＭＷ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＧＷ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＴＷ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="１">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="２">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="３">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定の %1 行目：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="「名前=値」の形ではありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 という設定はありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 に %2 は設定できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="残り時間を計っています">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="残り 約 %1 秒">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="残り 約 %1 分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="残り 約 %1 時間 %2 分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 / %2 件を受信しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="警報設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="項目">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="継続(秒)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="値は項目の単位で入力します（空欄は警報なし）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="上限を上回るか下限を下回る状態が継続時間続くと警報になり、戻ると解除されます。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="変更は次の計測開始から有効です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定ファイル">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（設定すると消えます）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="単位：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="入力ＣＨ：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＯＮ時間：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＯＦＦレベル：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＯＦＦ時間：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="レベル：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計の環境設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="送信(FLASH書込み)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="閉じる">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電圧の接触／非接触：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＰＴ比数値：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ＣＴ比数値：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="レンジ選択：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時刻：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング　時間間隔：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング　開始時間：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング　終了時間：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングタイマ：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信パラメータ（参照のみ）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダウンロード">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ｷｬﾝｾﾙ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="中止しています。電力計が送信中のブロックを終えるまでお待ち下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測モード設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定ライン：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測状態：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定送信">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング・メモリ操作">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングなし">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング停止">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング開始">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="メモリクリア">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="全クリア">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="外部出力">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mqtt://ユーザー:パスワード@ホスト:1883/接頭辞">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mqtts:// の CA ファイル（空欄：システムのもの）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="空欄：%1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="http://ホスト:8086/write?db=名前">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="2.x の API トークン">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="9100 または ホスト:9100（空欄：提供しない）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT（Home Assistant）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="CA ファイル">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="トークン">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ポート">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="空欄の出力は使いません。変更は次の計測開始から有効です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="相手につながらない間も計測は続きます（状態はステータスバーに表示）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="単相２線式">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="単相３線式">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="三相３線式">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測 OFF">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測 ON ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測なし">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測中　">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダウンロードできません。&#xd;&#xa;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング中">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定の先頭のブロックではありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定間隔が正しくありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定開始時刻「%1」が日時ではありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングメモリをクリアします。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="処理中です。しばらくお待ちください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダウンロード中です。しばらくお待ちください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="単相２線式 ・ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="単相３線式 ・ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="三相３線式 ・ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" ・ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="： ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="メモリ一覧（番号,測定ライン,測定間隔,測定開始時刻,周波数,書込回数）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="0： 単相２線式 ・ 10 ・ 2002/06/01 10:00 ・   50.0 ・ 69993   ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="プロパティの値が不正です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信ポート">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" を初期化してオープンできません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="&#xd;&#xa;デバイス ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" を開けません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" を開けません（">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（デバイス ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" を開き直しました">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信用フォーム">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計を確認して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="本体側で中断されました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="本体側のバッテリがありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ポート切断">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測を開始できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="コマンド通信エラー">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="本体の定期データ送信モードの解除設定ができませんでした。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信は成功しコマンド送信でエラーが発生したので再度起動しなおしてください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" が開いていません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="演算中にオーバーフローが発生しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計が計測中はメモリ一覧を取得できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="有効なメモリはありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測を終了して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計が計測中はダウンロードできません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダウンロードできません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="送信を完了しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計が計測中でないため設定できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測中にして下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング用の空きメモリがありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="メモリをどれかクリアして下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計が計測中はメモリクリアできません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計が計測中は設定できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計がロギング中は設定できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングを終了して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="現在の設定が取得できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計本体をトップメニューにして下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="前回の設定の送信は電力計本体への書き込みの前に終わりました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計の設定は電源を切ると元に戻ります。設定を確認して、もう一度送信して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" が使用できなくなりました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダウンロード中です。 %1 / %2 件（%3%）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="有効電力が読めない%1件は欠測としました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="読み取れない%1行を除きました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録数の上限のため、%1件のうち先頭の%2件を読み込みました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1件のうち%2件を受信しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダウンロードは完了していません。受信した%1 / %2 件は破棄しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダウンロードした記録はありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="内部メモリをクリアします。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾌｧｲﾙ(&amp;F)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾌｧｲﾙ読込(&amp;L)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="追加読込(&amp;J)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾌｧｲﾙ保存(&amp;S)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾀﾞｳﾝﾛｰﾄﾞ(&amp;D)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾒﾓﾘｸﾘｱ(&amp;C)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾃﾞｰﾀ一覧印刷(&amp;A)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ｸﾞﾗﾌ印刷(&amp;G)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PDFに出力(&amp;P)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="グラフ画像を保存(&amp;I)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="終了(&amp;X)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="表示(&amp;V)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定値表示(&amp;D)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ｸﾞﾗﾌ表示(&amp;G)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾃﾞｰﾀ一覧表示(&amp;S)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="集計・レポート(&amp;R)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="警報一覧(&amp;A)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="比較表示(&amp;O)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="比較表示を解除(&amp;O)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="動作制御(&amp;E)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測開始(&amp;S)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ開始(&amp;L)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="操作(&amp;M)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測ﾓｰﾄﾞ(&amp;K)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ・ﾒﾓﾘ操作(&amp;M)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計の環境設定(&amp;D)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定(&amp;P)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ条件設定(&amp;L)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信条件設定(&amp;S)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="警報設定(&amp;A)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="外部出力(&amp;O)...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ﾍﾙﾌﾟ(&amp;H)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="目次(&amp;M)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quellinについて(&amp;A)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="警報：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングを終了してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測を終了してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="内部メモリは破棄されます。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測中は追加読込できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="外部出力: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング中（間隔：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="秒おき）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測中">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大計測数になったため、計測を終了しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="CSVﾌｧｲﾙ(*.csv)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録データ格納先">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングファイルに書き込めないため、ロギングを停止しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングファイルを作成できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="　">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信ポートが使用できなくなったため、ロギングを終了しました。ロギングファイル：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測データを一時データファイルに書き込めないため、計測を終了しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Shift_JIS で書き込めません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="見出しを Shift_JIS に変換できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ウィンドウ(&amp;W)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="重ねて表示(&amp;C)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="並べて表示(&amp;T)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="整列(&amp;A)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="この計器の記録にない項目の警報は使いません：%1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 警報解除 %2: %3">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（%1 秒）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 警報 %2%3: %4">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1: 読めない警報設定を無視しました：%2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギングファイルが開かれていません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="CSV ドキュメント">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ディスクの空き容量が足りません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="書き込みのできないディスクです。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="書き込みが許可されていません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ディスクの読み書きでエラーが発生しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="書き込みに失敗しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="グラフ画像の大きさ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" ピクセル">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="幅：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="高さ：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データ一覧を印字します。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="グラフ画面を印刷します。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="プリンタエラーが発生しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="印刷するデータがありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データ一覧は %1 ページになります。&#xd;&#xa;印刷（プレビュー）に時間がかかります。続けますか？">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 / %2 ページを印刷しています。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="出力するデータがありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="印刷">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PDFﾌｧｲﾙ(*.pdf)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PNGﾌｧｲﾙ(*.png)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="スプレッドシート">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="グラフ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測データ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="印刷プレビュー">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="印刷...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="/ %1 ページ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ページ全体">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="幅に合わせる">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間：%1 ～ %2（%3 件、記録周期 %4 秒）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力量：%1 kWh　最大電力：%2 W（%3）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間：%1 ～ %2（記録なし）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="用紙の設定が使えません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="グラフが描かれていません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ファイルに書き込めませんでした。&#xd;&#xa;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="&#xd;&#xa;保存先のフォルダと空き容量を確認して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ページ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="不明">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="結線＝">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力計">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="結線">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="概要">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="値">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="項目ごとの最小・最大・平均">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最小">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最小の時刻">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大の時刻">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="平均">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="直前の記録">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="直後の記録">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デマンド（%1分）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大 %1 kW（%2）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デマンド（%1分）の区間">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="開始">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="不足">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="日ごとの電力量">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時間ごとの電力量">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="トレンドグラフ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（続き）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="印刷日 ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測レポート">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測データ（ファイル未保存）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="InfluxDB: 送信待ちが %1 点を超えたため、古いものから捨てています。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="InfluxDB: %1 に書き込めるようになりました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="InfluxDB: %1 点を捨てました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="InfluxDB: %1 点が受け付けられませんでした（%2 %3）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="InfluxDB: %1 に書き込めません（%2）。%3 秒ごとに再試行します。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="InfluxDB: %1 点を書き込めませんでした。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="--metrics: ホスト %1 が見つかりません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="--metrics: %1:%2 で待ち受けできません（%3）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="CA ファイル %1 が読めません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="クライアントを作れません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ユーザー名を設定できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="TLS を設定できません（%1）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="will を設定できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT: %1 に接続できません（%2）。%3 秒ごとに再接続します。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT: %1 が接続を断りました（%2）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT: %1 との接続が切れました。再接続します。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT: %1 に接続しました（%2）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT: 送信待ちが %1 件を超えたため、古いものから捨てています。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT: %1 件の状態メッセージを捨てました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT: %1 件の状態メッセージを送れませんでした。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT の URL">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MQTT の ID: 英数字と _ - だけで指定して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="InfluxDB の URL">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="メトリクスのポート">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="URL として読めません（例：mqtt://user:pass@host:1883/prefix）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mqtt:// か mqtts:// で始めて下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ホスト名がありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ポート番号が正しくありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="? や # の部分は使えません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="パスワードにはユーザー名が要ります。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="トピックの接頭辞に + # や空の段は使えません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="http(s)://ホスト:ポート/write?db=名前 の形で指定して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="db= でデータベースを指定して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="org= と bucket= を指定して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="パスは /write（1.x）か /api/v2/write（2.x）です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="--metrics %1: [ホスト:]ポート（1～65535）で指定して下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ロギング設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録項目">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="全て選択">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="周期：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="通信条件設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="シリアル通信">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ポート：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ビット/秒：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データビット：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="パリティ：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ストップビット：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デバイス：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="接続中のポート：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="標準に戻す">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（見つかりません）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="選ぶとデバイスに入ります">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="環境変数 QUELLIN_COM%1 で指定されています。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="このポートで開くデバイス（USB アダプタなど）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="数値を入力してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時間は０～２４の範囲で入力してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="分は０～５９の範囲で入力してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="秒は０～５９の範囲で入力してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="周期は１秒～２４時間の範囲で入力してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="設定ファイル %1 に読めない行があります。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="&#xd;&#xa;読み飛ばした部分は、次に設定を保存するときに取り除かれます。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="レジストリキーの作成に失敗しました。キー名＝">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="レジストリ値のセットに失敗しました。値名＝">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="（シリアル番号 ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定条件　結線＝単相２線式">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定条件　結線＝単相３線式">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定条件　結線＝三相３線式">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データが記録されていません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="不正なデータファイルです。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ファイル「%1」を開けません。（%2）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データが1件しかありません。2件以上必要です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1行目が長すぎます（%2バイトを超えています）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ファイル「%1」を読み込めません。（%2）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ファイルが空です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1～3行目に見出しの行（&quot;番号&quot;,&quot;時刻&quot;,…）がありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="空欄">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1行目の「%2」の値が範囲を超えています（%3）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1行目の「%2」が数値ではありません（%3）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1行目の「%2」">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="が日付ではありません（%1）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="の形が違います（%1）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時刻は %1（年/月/日 時:分:秒）の形にしてください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="見出しの行（%1行目）に「%2」がありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1行目: 読み込めるデータは%2件までです。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1行目の項目が足りません（%2項目のところ%3項目です）。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1行目: 最初の2件の時刻の間隔が長すぎます。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ファイル「%1」を作成できません。（%2）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ファイル「%1」に書き込めません。（%2）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ファイル名=&quot;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="追加する先のデータがありません。先にファイルを読み込んで下さい。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定項目（電力計のバージョン）が読み込み済みのデータと異なります。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="結線が読み込み済みのデータと異なります。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録周期（%1秒）が読み込み済みのデータ（%2秒）と異なります。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="読み込めるデータは%1件までです。（読み込み済み%2件、追加%3件）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="追加読込できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="一時データファイル (TMP.DAT) が書き込み用に開かれていません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="一時データファイル (TMP.DAT) を開けません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="一時データファイル (TMP.DAT) を初期化できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="記録数が上限を超えました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測データを一時データファイル (TMP.DAT) に書き込めません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="レコード番号が不正です。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="一時データファイル (TMP.DAT) が見つかりません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データにレコード %1 以降がありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="一時データファイル (TMP.DAT) にレコード %1 以降のデータがありません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="警報">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="解除">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="警報一覧">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="条件">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="状態">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="時間">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="℃">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定値表示">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定値表示（受信待ち：最後に受信した値）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダブルクリックでＹ軸スケール設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ダブルクリックでＸ軸スケール設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="比較 %1 %2 %3">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="－">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="比較表示（破線）：%1　%2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="開始を揃えて表示">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="元の時刻で表示">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="前へ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="次へ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="集計・レポート">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="15分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="30分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="60分">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="全期間">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="期間：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="～">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デマンド時限：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="集計">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="デマンド（kW）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="日ごとの電力量（kWh）">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ブックに保存...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PDFレポート...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Excelﾌﾞｯｸ(*.xlsx)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ブックに保存">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="自動選択">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ｘ軸スケール設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="X軸設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="範囲描画：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="スタート値：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定期間">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Y軸スケール設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ｙ軸設定">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="描画範囲">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最小値：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="スケール刻み：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="( -100.0 ～ 99999.0 )">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="温度＋－：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データ一覧表示">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1日 %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="カーソル1 %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="カーソル2 %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Δt %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 %2 → %3 (差 %4) 最小 %5 平均 %6 最大 %7 %8">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="電力量 %1 kWh  平均電力 %2 kW">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="(データなし)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="１分間  ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="１時間  ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="１日　　">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="＋－">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="＋">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="(0.0   ～ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="(0     ～ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="(0.000 ～ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="(0.00  ～ ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="日付を入力してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="計測期間の範囲で設定してください。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="データに合わせる">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ｙ軸スケール［">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="］">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="は変更できません。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="グラフ表示">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="測定期間：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="積算電力量：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="最大電力（発生日時）：">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="0 で除算しました。">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

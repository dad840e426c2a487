<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ﾊﾞｰｼﾞｮﾝ ">
        <source></source>
        <translation>Version </translation>
    </message>
    <message id="ﾊｰﾄﾞ本体ﾊﾞｰｼﾞｮﾝ ">
        <source></source>
        <translation>Meter hardware version </translation>
    </message>
    <message id="現時点ではｼｽﾃﾑ情報を使用できません">
        <source></source>
        <translation>System information is not available at the moment</translation>
    </message>
    <message id="ｼｽﾃﾑ情報(&amp;S)...">
        <source></source>
        <translation>&amp;System info...</translation>
    </message>
    <message id="Quellin ヘルプ">
        <source></source>
        <translation>Quellin help</translation>
    </message>
    <message id="目次">
        <source></source>
        <translation>Contents</translation>
    </message>
    <message id="戻る">
        <source></source>
        <translation>Back</translation>
    </message>
    <message id="進む">
        <source></source>
        <translation>Forward</translation>
    </message>
    <message id="Quellin ヘルプ － ">
        <source></source>
        <translation>Quellin help - </translation>
    </message>
    <message id="ヘルプを検索">
        <source></source>
        <translation>Search help</translation>
    </message>
    <message id="「%1」は見つかりません。">
        <source></source>
        <translation>&quot;%1&quot; not found.</translation>
    </message>
    <message id="%1（%2）">
        <source></source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="&#xa;Quellin&#xa;&#xa;　　　Version ">
        <source></source>
        <translation>
Quellin

      Version </translation>
    </message>
    <message id="電力計 PC コントローラ">
        <source></source>
        <translation>Power meter PC controller</translation>
    </message>
    <message id="中止">
        <source></source>
        <translation>Stop</translation>
    </message>
    <message id="・">
        <source></source>
        <translation>.</translation>
    </message>
    <message id="指定された期間に記録がありません。">
        <source></source>
        <translation>No records in the period given.</translation>
    </message>
    <message id="デマンド時限は 15、30、60 分のいずれかです。">
        <source></source>
        <translation>The demand interval is 15, 30 or 60 minutes.</translation>
    </message>
    <message id="期間の終わりが始まりより前です。">
        <source></source>
        <translation>The end of the period is before its start.</translation>
    </message>
    <message id="期間">
        <source></source>
        <translation>Period</translation>
    </message>
    <message id=" ～ ">
        <source></source>
        <translation> to </translation>
    </message>
    <message id="記録数">
        <source></source>
        <translation>Records</translation>
    </message>
    <message id="記録周期">
        <source></source>
        <translation>Recording period</translation>
    </message>
    <message id="%1 秒">
        <source></source>
        <translation>%1 s</translation>
    </message>
    <message id="欠測">
        <source></source>
        <translation>Gaps</translation>
    </message>
    <message id="%1 件（%2 か所）">
        <source></source>
        <translation>%1 records (%2 gaps)</translation>
    </message>
    <message id="時刻の前後">
        <source></source>
        <translation>Out of order</translation>
    </message>
    <message id="%1 件（時刻順に集計）">
        <source></source>
        <translation>%1 records (sorted by time)</translation>
    </message>
    <message id="電力量">
        <source></source>
        <translation>Energy</translation>
    </message>
    <message id="積算電力量の差">
        <source></source>
        <translation>Accumulated energy difference</translation>
    </message>
    <message id="最大デマンド">
        <source></source>
        <translation>Maximum demand</translation>
    </message>
    <message id="%1 kW（%2 から%3）">
        <source></source>
        <translation>%1 kW (from %2%3)</translation>
    </message>
    <message id="、時限を満たす区間なし">
        <source></source>
        <translation>, no complete interval</translation>
    </message>
    <message id="負荷率">
        <source></source>
        <translation>Load factor</translation>
    </message>
    <message id="平均力率">
        <source></source>
        <translation>Average power factor</translation>
    </message>
    <message id="期間の始め">
        <source></source>
        <translation>Period start</translation>
    </message>
    <message id="期間の終わり">
        <source></source>
        <translation>Period end</translation>
    </message>
    <message id="記録周期(秒)">
        <source></source>
        <translation>Recording period (s)</translation>
    </message>
    <message id="欠測数">
        <source></source>
        <translation>Missing</translation>
    </message>
    <message id="電力量(kWh)">
        <source></source>
        <translation>Energy (kWh)</translation>
    </message>
    <message id="積算電力量の差(kWh)">
        <source></source>
        <translation>Accumulated energy difference (kWh)</translation>
    </message>
    <message id="デマンド時限(分)">
        <source></source>
        <translation>Demand interval (min)</translation>
    </message>
    <message id="最大デマンド(kW)">
        <source></source>
        <translation>Maximum demand (kW)</translation>
    </message>
    <message id="最大デマンドの時限の始め">
        <source></source>
        <translation>Start of the maximum demand interval</translation>
    </message>
    <message id="負荷率(%)">
        <source></source>
        <translation>Load factor (%)</translation>
    </message>
    <message id="平均力率(%)">
        <source></source>
        <translation>Average power factor (%)</translation>
    </message>
    <message id="欠測の前の記録">
        <source></source>
        <translation>Record before the gap</translation>
    </message>
    <message id="欠測の後の記録">
        <source></source>
        <translation>Record after the gap</translation>
    </message>
    <message id="欠測件数">
        <source></source>
        <translation>Missing records</translation>
    </message>
    <message id="時限の始め">
        <source></source>
        <translation>Interval start</translation>
    </message>
    <message id="デマンド(kW)">
        <source></source>
        <translation>Demand (kW)</translation>
    </message>
    <message id="時限を満たす">
        <source></source>
        <translation>Complete</translation>
    </message>
    <message id="時刻">
        <source></source>
        <translation>Time</translation>
    </message>
    <message id="日付">
        <source></source>
        <translation>Date</translation>
    </message>
    <message id="ブック %1 を作成できません。">
        <source></source>
        <translation>Cannot create the workbook %1.</translation>
    </message>
    <message id="ブック %1 を書き込めません（%2）。">
        <source></source>
        <translation>Cannot write the workbook %1 (%2).</translation>
    </message>
    <message id="ブック %1 を書き込めません。">
        <source></source>
        <translation>Cannot write the workbook %1.</translation>
    </message>
    <message id="ハードバージョンを調べてます。">
        <source></source>
        <translation>Checking the hardware version.</translation>
    </message>
    <message id="ハードバージョン ">
        <source></source>
        <translation>Hardware version </translation>
    </message>
    <message id="&#xd;&#xa;一時データはそのまま残し、次の計測・読込で置き換えます。">
        <source></source>
        <translation>&#xd;
The temporary data is left as it is and replaced by the next measurement or load.</translation>
    </message>
    <message id="&#xd;&#xa;削除せずに次のファイルへ移しました。&#xd;&#xa;%1">
        <source></source>
        <translation>&#xd;
It was not deleted but moved to this file:&#xd;
%1</translation>
    </message>
    <message id="参照してません。">
        <source></source>
        <translation>not read.</translation>
    </message>
    <message id="エラー">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="でエラーが起こりました。">
        <source></source>
        <translation>: an error occurred.</translation>
    </message>
    <message id="エラー：">
        <source></source>
        <translation>Error #</translation>
    </message>
    <message id="メモリが不足しています。">
        <source></source>
        <translation>Out of memory.</translation>
    </message>
    <message id="アプリケーション定義またはオブジェクト定義のエラーです。">
        <source></source>
        <translation>Application-defined or object-defined error.</translation>
    </message>
    <message id="プロシージャの呼び出し、または引数が不正です。">
        <source></source>
        <translation>Invalid procedure call or argument.</translation>
    </message>
    <message id="型が一致しません。">
        <source></source>
        <translation>Type mismatch.</translation>
    </message>
    <message id="オーバーフローしました。">
        <source></source>
        <translation>Overflow.</translation>
    </message>
    <message id="ハードバージョン確認">
        <source></source>
        <translation>Hardware version</translation>
    </message>
    <message id="インデックスが有効範囲にありません。">
        <source></source>
        <translation>Subscript out of range.</translation>
    </message>
    <message id="使い方は quellin-cli --help で表示します。">
        <source></source>
        <translation>see quellin-cli --help</translation>
    </message>
    <message id="計測開始に失敗しました。">
        <source></source>
        <translation>The measurement could not be started.</translation>
    </message>
    <message id="メモリ一覧に番号 %1 の計測はありません。">
        <source></source>
        <translation>The memory list has no measurement number %1.</translation>
    </message>
    <message id="電力計はダウンロードのブロックを送り続けている可能性があります。">
        <source></source>
        <translation>The meter may still be sending download blocks.</translation>
    </message>
    <message id="周期は 時:分:秒 の形で指定して下さい。">
        <source></source>
        <translation>Give the period as hours:minutes:seconds.</translation>
    </message>
    <message id="記録する項目 %1 はありません（1～%2）。">
        <source></source>
        <translation>There is no item %1 to record (1 to %2).</translation>
    </message>
    <message id="記録 %1 件">
        <source></source>
        <translation>records %1</translation>
    </message>
    <message id="計測を終了しました。記録 %1 件、計測時間 %2、書いたファイル：%3">
        <source></source>
        <translation>measurement ended: %1 records in %2, files written: %3</translation>
    </message>
    <message id="なし">
        <source></source>
        <translation>none</translation>
    </message>
    <message id="、">
        <source></source>
        <translation>,</translation>
    </message>
    <message id="期間：%1 ～ %2（記録 %3 件、周期 %4 秒、欠測 %5 件）">
        <source></source>
        <translation>period: %1 to %2 (%3 records, every %4 s, %5 missing)</translation>
    </message>
    <message id="  欠測：%1 ～ %2 の間 %3 件">
        <source></source>
        <translation>  gap: %3 between %1 and %2</translation>
    </message>
    <message id="時刻が前の記録より前の記録が %1 件あります（時刻順に並べて集計しました）。">
        <source></source>
        <translation>%1 records are earlier than the one before them (sorted by time).</translation>
    </message>
    <message id="%1：最小 %2（%3）最大 %4（%5）平均 %6">
        <source></source>
        <translation>%1: min %2 (%3) max %4 (%5) mean %6</translation>
    </message>
    <message id="電力量：%1 kWh">
        <source></source>
        <translation>energy: %1 kWh</translation>
    </message>
    <message id="最大デマンド（%1分）：%2 kW（%3 から）">
        <source></source>
        <translation>maximum demand (%1 min): %2 kW (from %3)</translation>
    </message>
    <message id="  （時限を満たす区間がないため、全区間の最大です）">
        <source></source>
        <translation>  (no interval is complete: the maximum is over all)</translation>
    </message>
    <message id="負荷率：%1 %">
        <source></source>
        <translation>load factor: %1 %</translation>
    </message>
    <message id="平均力率：%1 %">
        <source></source>
        <translation>average power factor: %1 %</translation>
    </message>
    <message id="日時 %1 が読めません（例：2024/05/13 09:00:00）。">
        <source></source>
        <translation>Cannot read the date and time %1 (e.g. 2024/05/13 09:00:00).</translation>
    </message>
    <message id="通信条件 %1 は使えません（例：9600,N,8,1）。">
        <source></source>
        <translation>Cannot use the communication parameters %1 (e.g. 9600,N,8,1).</translation>
    </message>
    <message id="中断しました。">
        <source></source>
        <translation>Interrupted.</translation>
    </message>
    <message id="（TMP.INF が壊れています）">
        <source></source>
        <translation>; TMP.INF was damaged</translation>
    </message>
    <message id="（読めない記録があります）">
        <source></source>
        <translation>; some records were unreadable</translation>
    </message>
    <message id="前回の計測データ（%1件）%3を %2 に移しました。">
        <source></source>
        <translation>Moved the previous measurement data (%1 records%3) to %2.</translation>
    </message>
    <message id="設定ファイル %1 を読めません。%2">
        <source></source>
        <translation>Cannot read the settings file %1. %2</translation>
    </message>
    <message id="上限">
        <source></source>
        <translation>Upper limit</translation>
    </message>
    <message id="下限">
        <source></source>
        <translation>Lower limit</translation>
    </message>
    <message id="継続時間は 0～%1 秒の整数で入力して下さい。">
        <source></source>
        <translation>Enter the hold time as a whole number of seconds, 0 to %1.</translation>
    </message>
    <message id="上限は下限より大きな値にして下さい。">
        <source></source>
        <translation>The upper limit must be greater than the lower limit.</translation>
    </message>
    <message id="電力制御出力のレベル設定を確認してください。">
        <source></source>
        <translation>Check the level of the power control output.</translation>
    </message>
    <message id="電力制御出力の単位設定を確認してください。">
        <source></source>
        <translation>Check the unit of the power control output.</translation>
    </message>
    <message id="漏電電流制御出力の入力ＣＨ設定を確認してください。">
        <source></source>
        <translation>Check the input channel of the leakage current control output.</translation>
    </message>
    <message id="温度制御出力の入力ＣＨ設定を確認してください。">
        <source></source>
        <translation>Check the input channel of the temperature control output.</translation>
    </message>
    <message id="温度制御出力のレベルを確認してください。">
        <source></source>
        <translation>Check the level of the temperature control output.</translation>
    </message>
    <message id="各制御出力のＯＮ時間を確認してください。">
        <source></source>
        <translation>Check the ON time of each control output.</translation>
    </message>
    <message id="各制御出力のＯＦＦレベルを確認してください。">
        <source></source>
        <translation>Check the OFF level of each control output.</translation>
    </message>
    <message id="各制御出力のＯＦＦ時間を確認してください。">
        <source></source>
        <translation>Check the OFF time of each control output.</translation>
    </message>
    <message id="電圧値は数値を設定してください。">
        <source></source>
        <translation>Enter the voltage as a number.</translation>
    </message>
    <message id="電圧値の設定を確認してください。">
        <source></source>
        <translation>Check the voltage.</translation>
    </message>
    <message id="接触">
        <source></source>
        <translation>Contact</translation>
    </message>
    <message id="非接触">
        <source></source>
        <translation>Non-contact</translation>
    </message>
    <message id="　１分">
        <source></source>
        <translation> 1 min</translation>
    </message>
    <message id="　５分">
        <source></source>
        <translation> 5 min</translation>
    </message>
    <message id="１０分">
        <source></source>
        <translation>10 min</translation>
    </message>
    <message id="１５分">
        <source></source>
        <translation>15 min</translation>
    </message>
    <message id="３０分">
        <source></source>
        <translation>30 min</translation>
    </message>
    <message id="６０分">
        <source></source>
        <translation>60 min</translation>
    </message>
    <message id="タイマ OFF">
        <source></source>
        <translation>Timer OFF</translation>
    </message>
    <message id="タイマ ON ">
        <source></source>
        <translation>Timer ON </translation>
    </message>
    <message id="　Ｗ">
        <source></source>
        <translation> W</translation>
    </message>
    <message id="ＫＷ">
        <source></source>
        <translation>kW</translation>
    </message>
    <message id="ＭＷ">
        <source></source>
        <translation>MW</translation>
    </message>
    <message id="ＧＷ">
        <source></source>
        <translation>GW</translation>
    </message>
    <message id="ＴＷ">
        <source></source>
        <translation>TW</translation>
    </message>
    <message id="１">
        <source></source>
        <translation>1</translation>
    </message>
    <message id="２">
        <source></source>
        <translation>2</translation>
    </message>
    <message id="３">
        <source></source>
        <translation>3</translation>
    </message>
    <message id="「名前=値」の形ではありません。">
        <source></source>
        <translation>not of the form &quot;Name=value&quot;.</translation>
    </message>
    <message id="%1 という設定はありません。">
        <source></source>
        <translation>there is no setting %1.</translation>
    </message>
    <message id="%1 に %2 は設定できません。">
        <source></source>
        <translation>%1 cannot be set to %2.</translation>
    </message>
    <message id="残り時間を計っています">
        <source></source>
        <translation>Estimating the time left</translation>
    </message>
    <message id="残り 約 %1 秒">
        <source></source>
        <translation>About %1 s left</translation>
    </message>
    <message id="残り 約 %1 分">
        <source></source>
        <translation>About %1 min left</translation>
    </message>
    <message id="残り 約 %1 時間 %2 分">
        <source></source>
        <translation>About %1 h %2 min left</translation>
    </message>
    <message id="%1 / %2 件を受信しました。">
        <source></source>
        <translation>%1 of %2 records received.</translation>
    </message>
    <message id="警報設定">
        <source></source>
        <translation>Alarm settings</translation>
    </message>
    <message id="項目">
        <source></source>
        <translation>Item</translation>
    </message>
    <message id="継続(秒)">
        <source></source>
        <translation>Hold (s)</translation>
    </message>
    <message id="値は項目の単位で入力します（空欄は警報なし）。">
        <source></source>
        <translation>Enter values in the item&apos;s unit (blank: no alarm).</translation>
    </message>
    <message id="上限を上回るか下限を下回る状態が継続時間続くと警報になり、戻ると解除されます。">
        <source></source>
        <translation>An alarm is raised when a value stays above the upper or below the lower limit for the hold time, and cleared when it returns.</translation>
    </message>
    <message id="変更は次の計測開始から有効です。">
        <source></source>
        <translation>Changes take effect from the next measurement start.</translation>
    </message>
    <message id="設定ファイル">
        <source></source>
        <translation>Settings file</translation>
    </message>
    <message id="単位：">
        <source></source>
        <translation>Unit:</translation>
    </message>
    <message id="入力ＣＨ：">
        <source></source>
        <translation>Input channel:</translation>
    </message>
    <message id="ＯＮ時間：">
        <source></source>
        <translation>ON time:</translation>
    </message>
    <message id="ＯＦＦレベル：">
        <source></source>
        <translation>OFF level:</translation>
    </message>
    <message id="ＯＦＦ時間：">
        <source></source>
        <translation>OFF time:</translation>
    </message>
    <message id="レベル：">
        <source></source>
        <translation>Level:</translation>
    </message>
    <message id="電力計の環境設定">
        <source></source>
        <translation>Meter settings</translation>
    </message>
    <message id="送信(FLASH書込み)">
        <source></source>
        <translation>Send (write to flash)</translation>
    </message>
    <message id="閉じる">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="電圧の接触／非接触：">
        <source></source>
        <translation>Voltage input:</translation>
    </message>
    <message id="ＰＴ比数値：">
        <source></source>
        <translation>PT ratio:</translation>
    </message>
    <message id="ＣＴ比数値：">
        <source></source>
        <translation>CT ratio:</translation>
    </message>
    <message id="レンジ選択：">
        <source></source>
        <translation>Current range:</translation>
    </message>
    <message id="時刻：">
        <source></source>
        <translation>Clock:</translation>
    </message>
    <message id="ロギング　時間間隔：">
        <source></source>
        <translation>Logging interval:</translation>
    </message>
    <message id="ロギング　開始時間：">
        <source></source>
        <translation>Logging start:</translation>
    </message>
    <message id="ロギング　終了時間：">
        <source></source>
        <translation>Logging end:</translation>
    </message>
    <message id="ロギングタイマ：">
        <source></source>
        <translation>Logging timer:</translation>
    </message>
    <message id="通信パラメータ（参照のみ）">
        <source></source>
        <translation>Communication parameters (read only)</translation>
    </message>
    <message id="ダウンロード">
        <source></source>
        <translation>Download</translation>
    </message>
    <message id="ｷｬﾝｾﾙ">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="中止しています。電力計が送信中のブロックを終えるまでお待ち下さい。">
        <source></source>
        <translation>Stopping. Please wait until the meter has finished sending the current block.</translation>
    </message>
    <message id="計測モード設定">
        <source></source>
        <translation>Measurement mode</translation>
    </message>
    <message id="測定ライン：">
        <source></source>
        <translation>Wiring:</translation>
    </message>
    <message id="計測状態：">
        <source></source>
        <translation>Measurement:</translation>
    </message>
    <message id="設定送信">
        <source></source>
        <translation>Send</translation>
    </message>
    <message id="ロギング・メモリ操作">
        <source></source>
        <translation>Logging and memory</translation>
    </message>
    <message id="ロギング">
        <source></source>
        <translation>Logging</translation>
    </message>
    <message id="ロギングなし">
        <source></source>
        <translation>Not logging</translation>
    </message>
    <message id="ロギング停止">
        <source></source>
        <translation>Stop logging</translation>
    </message>
    <message id="ロギング開始">
        <source></source>
        <translation>Start logging</translation>
    </message>
    <message id="ロギング：">
        <source></source>
        <translation>Logging:</translation>
    </message>
    <message id="設定：">
        <source></source>
        <translation>Set to:</translation>
    </message>
    <message id="メモリクリア">
        <source></source>
        <translation>Clear memory</translation>
    </message>
    <message id="全クリア">
        <source></source>
        <translation>Clear all</translation>
    </message>
    <message id="外部出力">
        <source></source>
        <translation>Monitoring outputs</translation>
    </message>
    <message id="mqtt://ユーザー:パスワード@ホスト:1883/接頭辞">
        <source></source>
        <translation>mqtt://user:password@host:1883/prefix</translation>
    </message>
    <message id="mqtts:// の CA ファイル（空欄：システムのもの）">
        <source></source>
        <translation>CA file for mqtts:// (blank: the system&apos;s)</translation>
    </message>
    <message id="空欄：%1">
        <source></source>
        <translation>Default: %1</translation>
    </message>
    <message id="http://ホスト:8086/write?db=名前">
        <source></source>
        <translation>http://host:8086/write?db=name</translation>
    </message>
    <message id="2.x の API トークン">
        <source></source>
        <translation>API token of 2.x</translation>
    </message>
    <message id="9100 または ホスト:9100（空欄：提供しない）">
        <source></source>
        <translation>9100 or host:9100 (blank: none)</translation>
    </message>
    <message id="MQTT（Home Assistant）">
        <source></source>
        <translation>MQTT (Home Assistant)</translation>
    </message>
    <message id="CA ファイル">
        <source></source>
        <translation>CA file</translation>
    </message>
    <message id="トークン">
        <source></source>
        <translation>Token</translation>
    </message>
    <message id="ポート">
        <source></source>
        <translation>Port</translation>
    </message>
    <message id="空欄の出力は使いません。変更は次の計測開始から有効です。">
        <source></source>
        <translation>A blank output is not used. Changes take effect from the next measurement start.</translation>
    </message>
    <message id="相手につながらない間も計測は続きます（状態はステータスバーに表示）。">
        <source></source>
        <translation>The measurement goes on while a target cannot be reached (its state is shown in the status bar).</translation>
    </message>
    <message id="単相２線式">
        <source></source>
        <translation>Single-phase 2-wire</translation>
    </message>
    <message id="単相３線式">
        <source></source>
        <translation>Single-phase 3-wire</translation>
    </message>
    <message id="三相３線式">
        <source></source>
        <translation>Three-phase 3-wire</translation>
    </message>
    <message id="計測 OFF">
        <source></source>
        <translation>Measuring OFF</translation>
    </message>
    <message id="計測 ON ">
        <source></source>
        <translation>Measuring ON </translation>
    </message>
    <message id="計測なし">
        <source></source>
        <translation>Stopped</translation>
    </message>
    <message id="計測中　">
        <source></source>
        <translation>Measuring </translation>
    </message>
    <message id="ダウンロードできません。&#xd;&#xa;">
        <source></source>
        <translation>Cannot download.&#xd;
</translation>
    </message>
    <message id="ロギング中">
        <source></source>
        <translation>Logging</translation>
    </message>
    <message id="測定の先頭のブロックではありません。">
        <source></source>
        <translation>It is not the first block of a measurement.</translation>
    </message>
    <message id="測定間隔が正しくありません。">
        <source></source>
        <translation>The recording period is not valid.</translation>
    </message>
    <message id="測定開始時刻「%1」が日時ではありません。">
        <source></source>
        <translation>The start time &quot;%1&quot; is not a date and time.</translation>
    </message>
    <message id="ロギングメモリをクリアします。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation>The logging memory will be cleared.&#xd;
Are you sure?</translation>
    </message>
    <message id="処理中です。しばらくお待ちください。">
        <source></source>
        <translation>Working. Please wait.</translation>
    </message>
    <message id="ダウンロード中です。しばらくお待ちください。">
        <source></source>
        <translation>Downloading. Please wait.</translation>
    </message>
    <message id="単相２線式 ・ ">
        <source></source>
        <translation>Single-phase 2-wire · </translation>
    </message>
    <message id="単相３線式 ・ ">
        <source></source>
        <translation>Single-phase 3-wire · </translation>
    </message>
    <message id="三相３線式 ・ ">
        <source></source>
        <translation>Three-phase 3-wire  · </translation>
    </message>
    <message id=" ・ ">
        <source></source>
        <translation> · </translation>
    </message>
    <message id="： ">
        <source></source>
        <translation>: </translation>
    </message>
    <message id="メモリ一覧（番号,測定ライン,測定間隔,測定開始時刻,周波数,書込回数）">
        <source></source>
        <translation>Memory (number, wiring, period in min, start, frequency, records)</translation>
    </message>
    <message id="0： 単相２線式 ・ 10 ・ 2002/06/01 10:00 ・   50.0 ・ 69993   ">
        <source></source>
        <translation>0: Single-phase 2-wire · 10 · 2002/06/01 10:00 ·   50.0 · 69993   </translation>
    </message>
    <message id="プロパティの値が不正です。">
        <source></source>
        <translation>Invalid property value.</translation>
    </message>
    <message id="通信ポート">
        <source></source>
        <translation>Port</translation>
    </message>
    <message id="&#xd;&#xa;デバイス ">
        <source></source>
        <translation>&#xd;
Device </translation>
    </message>
    <message id=" を開けません。">
        <source></source>
        <translation> cannot be opened.</translation>
    </message>
    <message id=" を開けません（">
        <source></source>
        <translation> cannot be opened (</translation>
    </message>
    <message id="）。">
        <source></source>
        <translation>).</translation>
    </message>
    <message id="通信用フォーム">
        <source></source>
        <translation>Communication</translation>
    </message>
    <message id="電力計を確認して下さい。">
        <source></source>
        <translation>Check the meter.</translation>
    </message>
    <message id="本体側で中断されました。">
        <source></source>
        <translation>Stopped at the meter.</translation>
    </message>
    <message id="本体側のバッテリがありません。">
        <source></source>
        <translation>The meter&apos;s battery is low.</translation>
    </message>
    <message id="ポート切断">
        <source></source>
        <translation>Port lost</translation>
    </message>
    <message id="計測を開始できません。">
        <source></source>
        <translation>Cannot start the measurement.</translation>
    </message>
    <message id="コマンド通信エラー">
        <source></source>
        <translation>Command error</translation>
    </message>
    <message id="本体の定期データ送信モードの解除設定ができませんでした。">
        <source></source>
        <translation>The meter did not stop its periodic data sending.</translation>
    </message>
    <message id="通信は成功しコマンド送信でエラーが発生したので再度起動しなおしてください。">
        <source></source>
        <translation>The link works but the command failed. Please start the program again.</translation>
    </message>
    <message id="演算中にオーバーフローが発生しました。">
        <source></source>
        <translation>Overflow in a calculation.</translation>
    </message>
    <message id="電力計が計測中はメモリ一覧を取得できません。">
        <source></source>
        <translation>The memory list cannot be read while the meter is measuring.</translation>
    </message>
    <message id="有効なメモリはありません。">
        <source></source>
        <translation>No logged blocks in memory.</translation>
    </message>
    <message id="計測を終了して下さい。">
        <source></source>
        <translation>Stop the measurement first.</translation>
    </message>
    <message id="電力計が計測中はダウンロードできません。">
        <source></source>
        <translation>Cannot download while the meter is measuring.</translation>
    </message>
    <message id="ダウンロードできません。">
        <source></source>
        <translation>Cannot download.</translation>
    </message>
    <message id="送信を完了しました。">
        <source></source>
        <translation>Sent.</translation>
    </message>
    <message id="電力計が計測中でないため設定できません。">
        <source></source>
        <translation>Cannot set: the meter is not measuring.</translation>
    </message>
    <message id="計測中にして下さい。">
        <source></source>
        <translation>Start measuring on the meter first.</translation>
    </message>
    <message id="ロギング用の空きメモリがありません。">
        <source></source>
        <translation>No free memory for logging.</translation>
    </message>
    <message id="メモリをどれかクリアして下さい。">
        <source></source>
        <translation>Clear one of the memory blocks.</translation>
    </message>
    <message id="設定できません。">
        <source></source>
        <translation>Cannot set.</translation>
    </message>
    <message id="電力計が計測中はメモリクリアできません。">
        <source></source>
        <translation>Cannot clear memory while the meter is measuring.</translation>
    </message>
    <message id="電力計が計測中は設定できません。">
        <source></source>
        <translation>Cannot set while the meter is measuring.</translation>
    </message>
    <message id="電力計がロギング中は設定できません。">
        <source></source>
        <translation>Cannot set while the meter is logging.</translation>
    </message>
    <message id="ロギングを終了して下さい。">
        <source></source>
        <translation>Stop the logging first.</translation>
    </message>
    <message id="現在の設定が取得できません。">
        <source></source>
        <translation>The current settings cannot be read.</translation>
    </message>
    <message id="電力計本体をトップメニューにして下さい。">
        <source></source>
        <translation>Put the meter on its top menu.</translation>
    </message>
    <message id="前回の設定の送信は電力計本体への書き込みの前に終わりました。">
        <source></source>
        <translation>The last send of the settings ended before the meter stored them.</translation>
    </message>
    <message id="電力計の設定は電源を切ると元に戻ります。設定を確認して、もう一度送信して下さい。">
        <source></source>
        <translation>The meter goes back to its old settings when it is switched off. Check the settings and send them again.</translation>
    </message>
    <message id="ダウンロード中です。 %1 / %2 件（%3%）">
        <source></source>
        <translation>Downloading. %1 / %2 records (%3%)</translation>
    </message>
    <message id="有効電力が読めない%1件は欠測としました。">
        <source></source>
        <translation>%1 records without a readable active power were taken as gaps.</translation>
    </message>
    <message id="読み取れない%1行を除きました。">
        <source></source>
        <translation>%1 unreadable lines were left out.</translation>
    </message>
    <message id="記録数の上限のため、%1件のうち先頭の%2件を読み込みました。">
        <source></source>
        <translation>Record limit reached: the first %2 of %1 records were read.</translation>
    </message>
    <message id="%1件のうち%2件を受信しました。">
        <source></source>
        <translation>%2 of %1 records received.</translation>
    </message>
    <message id="ダウンロードは完了していません。受信した%1 / %2 件は破棄しました。">
        <source></source>
        <translation>The download did not finish. The %1 / %2 records received were discarded.</translation>
    </message>
    <message id="ダウンロードした記録はありません。">
        <source></source>
        <translation>No records were downloaded.</translation>
    </message>
    <message id="内部メモリをクリアします。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation>The internal memory will be cleared.&#xd;
Continue?</translation>
    </message>
    <message id="ﾌｧｲﾙ(&amp;F)">
        <source></source>
        <translation>&amp;File</translation>
    </message>
    <message id="ﾌｧｲﾙ読込(&amp;L)...">
        <source></source>
        <translation>&amp;Load file...</translation>
    </message>
    <message id="追加読込(&amp;J)...">
        <source></source>
        <translation>Appe&amp;nd...</translation>
    </message>
    <message id="ﾌｧｲﾙ保存(&amp;S)...">
        <source></source>
        <translation>&amp;Save file...</translation>
    </message>
    <message id="ﾀﾞｳﾝﾛｰﾄﾞ(&amp;D)...">
        <source></source>
        <translation>&amp;Download...</translation>
    </message>
    <message id="ﾒﾓﾘｸﾘｱ(&amp;C)">
        <source></source>
        <translation>&amp;Clear memory</translation>
    </message>
    <message id="ﾃﾞｰﾀ一覧印刷(&amp;A)">
        <source></source>
        <translation>Print data &amp;list</translation>
    </message>
    <message id="ｸﾞﾗﾌ印刷(&amp;G)">
        <source></source>
        <translation>Print &amp;graph</translation>
    </message>
    <message id="PDFに出力(&amp;P)...">
        <source></source>
        <translation>Export &amp;PDF...</translation>
    </message>
    <message id="グラフ画像を保存(&amp;I)...">
        <source></source>
        <translation>Save graph &amp;image...</translation>
    </message>
    <message id="終了(&amp;X)">
        <source></source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="表示(&amp;V)">
        <source></source>
        <translation>&amp;View</translation>
    </message>
    <message id="測定値表示(&amp;D)">
        <source></source>
        <translation>&amp;Values</translation>
    </message>
    <message id="ｸﾞﾗﾌ表示(&amp;G)">
        <source></source>
        <translation>&amp;Graph</translation>
    </message>
    <message id="ﾃﾞｰﾀ一覧表示(&amp;S)">
        <source></source>
        <translation>&amp;Data list</translation>
    </message>
    <message id="集計・レポート(&amp;R)...">
        <source></source>
        <translation>Summary and &amp;report...</translation>
    </message>
    <message id="警報一覧(&amp;A)">
        <source></source>
        <translation>&amp;Alarm list</translation>
    </message>
    <message id="比較表示(&amp;O)...">
        <source></source>
        <translation>C&amp;ompare...</translation>
    </message>
    <message id="比較表示を解除(&amp;O)">
        <source></source>
        <translation>End c&amp;omparison</translation>
    </message>
    <message id="動作制御(&amp;E)">
        <source></source>
        <translation>&amp;Run</translation>
    </message>
    <message id="計測開始(&amp;S)">
        <source></source>
        <translation>&amp;Start measurement</translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ開始(&amp;L)...">
        <source></source>
        <translation>Start PC &amp;logging...</translation>
    </message>
    <message id="操作(&amp;M)">
        <source></source>
        <translation>&amp;Meter</translation>
    </message>
    <message id="計測ﾓｰﾄﾞ(&amp;K)...">
        <source></source>
        <translation>Measurement &amp;mode...</translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ・ﾒﾓﾘ操作(&amp;M)...">
        <source></source>
        <translation>&amp;Logging memory...</translation>
    </message>
    <message id="電力計の環境設定(&amp;D)...">
        <source></source>
        <translation>Meter &amp;settings...</translation>
    </message>
    <message id="設定(&amp;P)">
        <source></source>
        <translation>&amp;Settings</translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ条件設定(&amp;L)...">
        <source></source>
        <translation>PC &amp;logging settings...</translation>
    </message>
    <message id="通信条件設定(&amp;S)...">
        <source></source>
        <translation>&amp;Communication settings...</translation>
    </message>
    <message id="警報設定(&amp;A)...">
        <source></source>
        <translation>&amp;Alarm settings...</translation>
    </message>
    <message id="外部出力(&amp;O)...">
        <source></source>
        <translation>Monitoring &amp;outputs...</translation>
    </message>
    <message id="ﾍﾙﾌﾟ(&amp;H)">
        <source></source>
        <translation>&amp;Help</translation>
    </message>
    <message id="目次(&amp;M)">
        <source></source>
        <translation>&amp;Contents</translation>
    </message>
    <message id="Quellinについて(&amp;A)">
        <source></source>
        <translation>&amp;About Quellin</translation>
    </message>
    <message id="ロギングを終了してください。">
        <source></source>
        <translation>Stop PC logging first.</translation>
    </message>
    <message id="計測を終了してください。">
        <source></source>
        <translation>Stop the measurement first.</translation>
    </message>
    <message id="内部メモリは破棄されます。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation>The internal memory will be discarded.&#xd;
Continue?</translation>
    </message>
    <message id="計測中は追加読込できません。">
        <source></source>
        <translation>A file cannot be appended while measuring.</translation>
    </message>
    <message id="外部出力: ">
        <source></source>
        <translation>Monitoring outputs: </translation>
    </message>
    <message id="計測中">
        <source></source>
        <translation>Measuring</translation>
    </message>
    <message id="最大計測数になったため、計測を終了しました。">
        <source></source>
        <translation>The measurement ended: the maximum number of records was reached.</translation>
    </message>
    <message id="CSVﾌｧｲﾙ(*.csv)">
        <source></source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message id="記録データ格納先">
        <source></source>
        <translation>Log file</translation>
    </message>
    <message id="ロギングファイルに書き込めないため、ロギングを停止しました。">
        <source></source>
        <translation>PC logging stopped: the log file cannot be written.</translation>
    </message>
    <message id="ロギングファイルを作成できません。">
        <source></source>
        <translation>The log file cannot be created.</translation>
    </message>
    <message id="　">
        <source></source>
        <translation> </translation>
    </message>
    <message id="計測データを一時データファイルに書き込めないため、計測を終了しました。">
        <source></source>
        <translation>The measurement ended: the data cannot be written to the temporary data file.</translation>
    </message>
    <message id="Shift_JIS で書き込めません。">
        <source></source>
        <translation>Cannot be written in Shift_JIS.</translation>
    </message>
    <message id="見出しを Shift_JIS に変換できません。">
        <source></source>
        <translation>The heading cannot be converted to Shift_JIS.</translation>
    </message>
    <message id="ウィンドウ(&amp;W)">
        <source></source>
        <translation>&amp;Window</translation>
    </message>
    <message id="重ねて表示(&amp;C)">
        <source></source>
        <translation>&amp;Cascade</translation>
    </message>
    <message id="並べて表示(&amp;T)">
        <source></source>
        <translation>&amp;Tile</translation>
    </message>
    <message id="整列(&amp;A)">
        <source></source>
        <translation>&amp;Arrange</translation>
    </message>
    <message id="この計器の記録にない項目の警報は使いません：%1">
        <source></source>
        <translation>Alarms on items this meter does not record are not used: %1</translation>
    </message>
    <message id="%1 警報解除 %2: %3">
        <source></source>
        <translation>%1 alarm cleared %2: %3</translation>
    </message>
    <message id="%1: 読めない警報設定を無視しました：%2">
        <source></source>
        <translation>%1: unreadable alarm settings ignored: %2</translation>
    </message>
    <message id="ロギングファイルが開かれていません。">
        <source></source>
        <translation>The logging file is not open.</translation>
    </message>
    <message id="CSV ドキュメント">
        <source></source>
        <translation>CSV document</translation>
    </message>
    <message id="ディスクの空き容量が足りません。">
        <source></source>
        <translation>There is not enough free disk space.</translation>
    </message>
    <message id="書き込みのできないディスクです。">
        <source></source>
        <translation>The disk is read-only.</translation>
    </message>
    <message id="書き込みが許可されていません。">
        <source></source>
        <translation>Writing is not permitted.</translation>
    </message>
    <message id="ディスクの読み書きでエラーが発生しました。">
        <source></source>
        <translation>A disk read or write error occurred.</translation>
    </message>
    <message id="書き込みに失敗しました。">
        <source></source>
        <translation>Writing failed.</translation>
    </message>
    <message id="設定">
        <source></source>
        <translation>Set</translation>
    </message>
    <message id="グラフ画像の大きさ">
        <source></source>
        <translation>Graph image size</translation>
    </message>
    <message id=" ピクセル">
        <source></source>
        <translation> pixels</translation>
    </message>
    <message id="幅：">
        <source></source>
        <translation>Width:</translation>
    </message>
    <message id="高さ：">
        <source></source>
        <translation>Height:</translation>
    </message>
    <message id="データ一覧を印字します。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation>The data list will be printed.&#xd;
Continue?</translation>
    </message>
    <message id="グラフ画面を印刷します。&#xd;&#xa;よろしいですか？">
        <source></source>
        <translation>The graph will be printed.&#xd;
Continue?</translation>
    </message>
    <message id="プリンタエラーが発生しました。">
        <source></source>
        <translation>A printer error occurred.</translation>
    </message>
    <message id="印刷するデータがありません。">
        <source></source>
        <translation>There is no data to print.</translation>
    </message>
    <message id="データ一覧は %1 ページになります。&#xd;&#xa;印刷（プレビュー）に時間がかかります。続けますか？">
        <source></source>
        <translation>The data list takes %1 pages.&#xd;
Printing (and the preview) will take a while. Continue?</translation>
    </message>
    <message id="%1 / %2 ページを印刷しています。">
        <source></source>
        <translation>Printing page %1 of %2.</translation>
    </message>
    <message id="出力するデータがありません。">
        <source></source>
        <translation>There is no data to export.</translation>
    </message>
    <message id="印刷">
        <source></source>
        <translation>Print</translation>
    </message>
    <message id="PDFﾌｧｲﾙ(*.pdf)">
        <source></source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message id="PNGﾌｧｲﾙ(*.png)">
        <source></source>
        <translation>PNG file (*.png)</translation>
    </message>
    <message id="スプレッドシート">
        <source></source>
        <translation>Data list</translation>
    </message>
    <message id="グラフ">
        <source></source>
        <translation>Graph</translation>
    </message>
    <message id="計測データ">
        <source></source>
        <translation>Measurement data</translation>
    </message>
    <message id="印刷プレビュー">
        <source></source>
        <translation>Print preview</translation>
    </message>
    <message id="印刷...">
        <source></source>
        <translation>Print...</translation>
    </message>
    <message id="/ %1 ページ">
        <source></source>
        <translation>/ %1 pages</translation>
    </message>
    <message id="ページ全体">
        <source></source>
        <translation>Whole page</translation>
    </message>
    <message id="幅に合わせる">
        <source></source>
        <translation>Fit width</translation>
    </message>
    <message id="期間：%1 ～ %2（%3 件、記録周期 %4 秒）">
        <source></source>
        <translation>Period: %1 to %2 (%3 records, recording period %4 s)</translation>
    </message>
    <message id="電力量：%1 kWh　最大電力：%2 W（%3）">
        <source></source>
        <translation>Energy: %1 kWh  Peak power: %2 W (%3)</translation>
    </message>
    <message id="期間：%1 ～ %2（記録なし）">
        <source></source>
        <translation>Period: %1 to %2 (no records)</translation>
    </message>
    <message id="用紙の設定が使えません。">
        <source></source>
        <translation>The page setup cannot be used.</translation>
    </message>
    <message id="グラフが描かれていません。">
        <source></source>
        <translation>No graph has been drawn.</translation>
    </message>
    <message id="ファイルに書き込めませんでした。&#xd;&#xa;">
        <source></source>
        <translation>Could not write the file.&#xd;
</translation>
    </message>
    <message id="&#xd;&#xa;保存先のフォルダと空き容量を確認して下さい。">
        <source></source>
        <translation>&#xd;
Check the folder and the free disk space.</translation>
    </message>
    <message id="ページ ">
        <source></source>
        <translation>Page </translation>
    </message>
    <message id="不明">
        <source></source>
        <translation>Unknown</translation>
    </message>
    <message id="電力計">
        <source></source>
        <translation>Meter</translation>
    </message>
    <message id="結線">
        <source></source>
        <translation>Wiring</translation>
    </message>
    <message id="概要">
        <source></source>
        <translation>Overview</translation>
    </message>
    <message id="値">
        <source></source>
        <translation>Value</translation>
    </message>
    <message id="項目ごとの最小・最大・平均">
        <source></source>
        <translation>Minimum, maximum and mean per item</translation>
    </message>
    <message id="最小">
        <source></source>
        <translation>Min</translation>
    </message>
    <message id="最小の時刻">
        <source></source>
        <translation>Time of min</translation>
    </message>
    <message id="最大">
        <source></source>
        <translation>Max</translation>
    </message>
    <message id="最大の時刻">
        <source></source>
        <translation>Time of max</translation>
    </message>
    <message id="平均">
        <source></source>
        <translation>Mean</translation>
    </message>
    <message id="直前の記録">
        <source></source>
        <translation>Record before</translation>
    </message>
    <message id="直後の記録">
        <source></source>
        <translation>Record after</translation>
    </message>
    <message id="デマンド（%1分）">
        <source></source>
        <translation>Demand (%1 min)</translation>
    </message>
    <message id="最大 %1 kW（%2）">
        <source></source>
        <translation>Max %1 kW (%2)</translation>
    </message>
    <message id="デマンド（%1分）の区間">
        <source></source>
        <translation>Demand intervals (%1 min)</translation>
    </message>
    <message id="開始">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="不足">
        <source></source>
        <translation>Short</translation>
    </message>
    <message id="日ごとの電力量">
        <source></source>
        <translation>Energy per day</translation>
    </message>
    <message id="時間ごとの電力量">
        <source></source>
        <translation>Energy per hour</translation>
    </message>
    <message id="トレンドグラフ">
        <source></source>
        <translation>Trend graph</translation>
    </message>
    <message id="印刷日 ">
        <source></source>
        <translation>Printed </translation>
    </message>
    <message id="計測レポート">
        <source></source>
        <translation>Measurement report</translation>
    </message>
    <message id="計測データ（ファイル未保存）">
        <source></source>
        <translation>Measurement data (not saved to a file)</translation>
    </message>
    <message id="InfluxDB: 送信待ちが %1 点を超えたため、古いものから捨てています。">
        <source></source>
        <translation>InfluxDB: more than %1 points waiting; dropping the oldest.</translation>
    </message>
    <message id="InfluxDB: %1 に書き込めるようになりました。">
        <source></source>
        <translation>InfluxDB: writing to %1 again.</translation>
    </message>
    <message id="InfluxDB: %1 点を捨てました。">
        <source></source>
        <translation>InfluxDB: %1 points dropped.</translation>
    </message>
    <message id="InfluxDB: %1 点が受け付けられませんでした（%2 %3）。">
        <source></source>
        <translation>InfluxDB: %1 points were refused (%2 %3).</translation>
    </message>
    <message id="InfluxDB: %1 に書き込めません（%2）。%3 秒ごとに再試行します。">
        <source></source>
        <translation>InfluxDB: cannot write to %1 (%2). Retrying every %3 s.</translation>
    </message>
    <message id="InfluxDB: %1 点を書き込めませんでした。">
        <source></source>
        <translation>InfluxDB: %1 points could not be written.</translation>
    </message>
    <message id="--metrics: ホスト %1 が見つかりません。">
        <source></source>
        <translation>--metrics: host %1 not found.</translation>
    </message>
    <message id="--metrics: %1:%2 で待ち受けできません（%3）。">
        <source></source>
        <translation>--metrics: cannot listen on %1:%2 (%3).</translation>
    </message>
    <message id="CA ファイル %1 が読めません。">
        <source></source>
        <translation>Cannot read the CA file %1.</translation>
    </message>
    <message id="クライアントを作れません。">
        <source></source>
        <translation>Cannot create the client.</translation>
    </message>
    <message id="ユーザー名を設定できません。">
        <source></source>
        <translation>Cannot set the user name.</translation>
    </message>
    <message id="TLS を設定できません（%1）。">
        <source></source>
        <translation>Cannot set up TLS (%1).</translation>
    </message>
    <message id="will を設定できません。">
        <source></source>
        <translation>Cannot set the will.</translation>
    </message>
    <message id="MQTT: %1 に接続できません（%2）。%3 秒ごとに再接続します。">
        <source></source>
        <translation>MQTT: cannot connect to %1 (%2). Retrying every %3 s.</translation>
    </message>
    <message id="MQTT: %1 が接続を断りました（%2）。">
        <source></source>
        <translation>MQTT: %1 refused the connection (%2).</translation>
    </message>
    <message id="MQTT: %1 との接続が切れました。再接続します。">
        <source></source>
        <translation>MQTT: the connection to %1 was lost. Reconnecting.</translation>
    </message>
    <message id="MQTT: %1 に接続しました（%2）。">
        <source></source>
        <translation>MQTT: connected to %1 (%2).</translation>
    </message>
    <message id="MQTT: 送信待ちが %1 件を超えたため、古いものから捨てています。">
        <source></source>
        <translation>MQTT: more than %1 messages waiting; dropping the oldest.</translation>
    </message>
    <message id="MQTT: %1 件の状態メッセージを捨てました。">
        <source></source>
        <translation>MQTT: %1 state messages dropped.</translation>
    </message>
    <message id="MQTT: %1 件の状態メッセージを送れませんでした。">
        <source></source>
        <translation>MQTT: %1 state messages could not be sent.</translation>
    </message>
    <message id="MQTT の URL">
        <source></source>
        <translation>MQTT URL</translation>
    </message>
    <message id="MQTT の ID: 英数字と _ - だけで指定して下さい。">
        <source></source>
        <translation>MQTT ID: use letters, digits, _ and - only.</translation>
    </message>
    <message id="InfluxDB の URL">
        <source></source>
        <translation>InfluxDB URL</translation>
    </message>
    <message id="メトリクスのポート">
        <source></source>
        <translation>Metrics port</translation>
    </message>
    <message id="URL として読めません（例：mqtt://user:pass@host:1883/prefix）。">
        <source></source>
        <translation>Not a valid URL (e.g. mqtt://user:pass@host:1883/prefix).</translation>
    </message>
    <message id="mqtt:// か mqtts:// で始めて下さい。">
        <source></source>
        <translation>Start with mqtt:// or mqtts://.</translation>
    </message>
    <message id="ホスト名がありません。">
        <source></source>
        <translation>The host name is missing.</translation>
    </message>
    <message id="ポート番号が正しくありません。">
        <source></source>
        <translation>Invalid port number.</translation>
    </message>
    <message id="? や # の部分は使えません。">
        <source></source>
        <translation>A ? or # part is not allowed.</translation>
    </message>
    <message id="パスワードにはユーザー名が要ります。">
        <source></source>
        <translation>A password needs a user name.</translation>
    </message>
    <message id="トピックの接頭辞に + # や空の段は使えません。">
        <source></source>
        <translation>The topic prefix cannot hold + or # or an empty level.</translation>
    </message>
    <message id="http(s)://ホスト:ポート/write?db=名前 の形で指定して下さい。">
        <source></source>
        <translation>Give it as http(s)://host:port/write?db=name.</translation>
    </message>
    <message id="db= でデータベースを指定して下さい。">
        <source></source>
        <translation>Name the database with db=.</translation>
    </message>
    <message id="org= と bucket= を指定して下さい。">
        <source></source>
        <translation>Give org= and bucket=.</translation>
    </message>
    <message id="パスは /write（1.x）か /api/v2/write（2.x）です。">
        <source></source>
        <translation>The path is /write (1.x) or /api/v2/write (2.x).</translation>
    </message>
    <message id="--metrics %1: [ホスト:]ポート（1～65535）で指定して下さい。">
        <source></source>
        <translation>--metrics %1: give [host:]port (1 to 65535).</translation>
    </message>
    <message id="ロギング設定">
        <source></source>
        <translation>Logging settings</translation>
    </message>
    <message id="記録項目">
        <source></source>
        <translation>Recorded items</translation>
    </message>
    <message id="全て選択">
        <source></source>
        <translation>Select all</translation>
    </message>
    <message id="周期：">
        <source></source>
        <translation>Period:</translation>
    </message>
    <message id="通信条件設定">
        <source></source>
        <translation>Communication settings</translation>
    </message>
    <message id="シリアル通信">
        <source></source>
        <translation>Serial line</translation>
    </message>
    <message id="ポート：">
        <source></source>
        <translation>Port:</translation>
    </message>
    <message id="ビット/秒：">
        <source></source>
        <translation>Bits per second:</translation>
    </message>
    <message id="データビット：">
        <source></source>
        <translation>Data bits:</translation>
    </message>
    <message id="パリティ：">
        <source></source>
        <translation>Parity:</translation>
    </message>
    <message id="ストップビット：">
        <source></source>
        <translation>Stop bits:</translation>
    </message>
    <message id="デバイス：">
        <source></source>
        <translation>Device:</translation>
    </message>
    <message id="接続中のポート：">
        <source></source>
        <translation>Connected ports:</translation>
    </message>
    <message id="標準に戻す">
        <source></source>
        <translation>Defaults</translation>
    </message>
    <message id="（見つかりません）">
        <source></source>
        <translation>(none found)</translation>
    </message>
    <message id="選ぶとデバイスに入ります">
        <source></source>
        <translation>Choose one to fill in the device</translation>
    </message>
    <message id="環境変数 QUELLIN_COM%1 で指定されています。">
        <source></source>
        <translation>Set by the environment variable QUELLIN_COM%1.</translation>
    </message>
    <message id="このポートで開くデバイス（USB アダプタなど）">
        <source></source>
        <translation>The device this port opens (a USB adapter, for example)</translation>
    </message>
    <message id="数値を入力してください。">
        <source></source>
        <translation>Enter a number.</translation>
    </message>
    <message id="時間は０～２４の範囲で入力してください。">
        <source></source>
        <translation>Enter hours from 0 to 24.</translation>
    </message>
    <message id="分は０～５９の範囲で入力してください。">
        <source></source>
        <translation>Enter minutes from 0 to 59.</translation>
    </message>
    <message id="秒は０～５９の範囲で入力してください。">
        <source></source>
        <translation>Enter seconds from 0 to 59.</translation>
    </message>
    <message id="周期は１秒～２４時間の範囲で入力してください。">
        <source></source>
        <translation>The period must be from 1 second to 24 hours.</translation>
    </message>
    <message id="設定ファイル %1 に読めない行があります。">
        <source></source>
        <translation>The settings file %1 has lines that cannot be read.</translation>
    </message>
    <message id="&#xd;&#xa;読み飛ばした部分は、次に設定を保存するときに取り除かれます。">
        <source></source>
        <translation>&#xd;
The skipped parts will be removed when the settings are next saved.</translation>
    </message>
    <message id="レジストリキーの作成に失敗しました。キー名＝">
        <source></source>
        <translation>Could not create the registry key. Key name=</translation>
    </message>
    <message id="レジストリ値のセットに失敗しました。値名＝">
        <source></source>
        <translation>Could not set the registry value. Value name=</translation>
    </message>
    <message id="データが記録されていません。">
        <source></source>
        <translation>No data recorded.</translation>
    </message>
    <message id="不正なデータファイルです。">
        <source></source>
        <translation>Invalid data file.</translation>
    </message>
    <message id="ファイル「%1」を開けません。（%2）">
        <source></source>
        <translation>Cannot open the file &quot;%1&quot;. (%2)</translation>
    </message>
    <message id="データが1件しかありません。2件以上必要です。">
        <source></source>
        <translation>The file has only one record. At least two are needed.</translation>
    </message>
    <message id="%1行目が長すぎます（%2バイトを超えています）。">
        <source></source>
        <translation>Line %1 is too long (more than %2 bytes).</translation>
    </message>
    <message id="ファイル「%1」を読み込めません。（%2）">
        <source></source>
        <translation>Cannot read the file &quot;%1&quot;. (%2)</translation>
    </message>
    <message id="ファイルが空です。">
        <source></source>
        <translation>The file is empty.</translation>
    </message>
    <message id="1～3行目に見出しの行（&quot;番号&quot;,&quot;時刻&quot;,…）がありません。">
        <source></source>
        <translation>Lines 1 to 3 hold no head line (&quot;番号&quot;,&quot;時刻&quot;,...).</translation>
    </message>
    <message id="空欄">
        <source></source>
        <translation>blank</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="%1行目の「%2」の値が範囲を超えています（%3）。">
        <source></source>
        <translation>Line %1: the value of &quot;%2&quot; is out of range (%3).</translation>
    </message>
    <message id="%1行目の「%2」が数値ではありません（%3）。">
        <source></source>
        <translation>Line %1: &quot;%2&quot; is not a number (%3).</translation>
    </message>
    <message id="見出しの行（%1行目）に「%2」がありません。">
        <source></source>
        <translation>The head line (line %1) has no &quot;%2&quot;.</translation>
    </message>
    <message id="%1行目: 読み込めるデータは%2件までです。">
        <source></source>
        <translation>Line %1: at most %2 records can be loaded.</translation>
    </message>
    <message id="%1行目の項目が足りません（%2項目のところ%3項目です）。">
        <source></source>
        <translation>Line %1 has too few fields (%3 of %2).</translation>
    </message>
    <message id="%1行目: 最初の2件の時刻の間隔が長すぎます。">
        <source></source>
        <translation>Line %1: the first two records are too far apart in time.</translation>
    </message>
    <message id="ファイル「%1」を作成できません。（%2）">
        <source></source>
        <translation>Cannot create the file &quot;%1&quot;. (%2)</translation>
    </message>
    <message id="ファイル「%1」に書き込めません。（%2）">
        <source></source>
        <translation>Cannot write to the file &quot;%1&quot;. (%2)</translation>
    </message>
    <message id="追加する先のデータがありません。先にファイルを読み込んで下さい。">
        <source></source>
        <translation>There is no data to append to. Open a file first.</translation>
    </message>
    <message id="測定項目（電力計のバージョン）が読み込み済みのデータと異なります。">
        <source></source>
        <translation>The measured items (meter version) differ from the data already loaded.</translation>
    </message>
    <message id="結線が読み込み済みのデータと異なります。">
        <source></source>
        <translation>The wiring differs from the data already loaded.</translation>
    </message>
    <message id="記録周期（%1秒）が読み込み済みのデータ（%2秒）と異なります。">
        <source></source>
        <translation>The recording period (%1 s) differs from that of the data already loaded (%2 s).</translation>
    </message>
    <message id="読み込めるデータは%1件までです。（読み込み済み%2件、追加%3件）">
        <source></source>
        <translation>At most %1 records can be loaded. (%2 loaded, %3 to append)</translation>
    </message>
    <message id="追加読込できません。">
        <source></source>
        <translation>Cannot append the file.</translation>
    </message>
    <message id="一時データファイル (TMP.DAT) が書き込み用に開かれていません。">
        <source></source>
        <translation>The temporary data file (TMP.DAT) is not open for writing.</translation>
    </message>
    <message id="一時データファイル (TMP.DAT) を開けません。">
        <source></source>
        <translation>Cannot open the temporary data file (TMP.DAT).</translation>
    </message>
    <message id="一時データファイル (TMP.DAT) を初期化できません。">
        <source></source>
        <translation>Cannot initialise the temporary data file (TMP.DAT).</translation>
    </message>
    <message id="記録数が上限を超えました。">
        <source></source>
        <translation>The number of records exceeds the limit.</translation>
    </message>
    <message id="計測データを一時データファイル (TMP.DAT) に書き込めません。">
        <source></source>
        <translation>Cannot write the measurement data to the temporary data file (TMP.DAT).</translation>
    </message>
    <message id="レコード番号が不正です。">
        <source></source>
        <translation>Invalid record number.</translation>
    </message>
    <message id="一時データファイル (TMP.DAT) が見つかりません。">
        <source></source>
        <translation>The temporary data file (TMP.DAT) is missing.</translation>
    </message>
    <message id="データにレコード %1 以降がありません。">
        <source></source>
        <translation>The data has no record %1 or later.</translation>
    </message>
    <message id="一時データファイル (TMP.DAT) にレコード %1 以降のデータがありません。">
        <source></source>
        <translation>The temporary data file (TMP.DAT) has no data from record %1 on.</translation>
    </message>
    <message id="警報">
        <source></source>
        <translation>Alarm</translation>
    </message>
    <message id="解除">
        <source></source>
        <translation>Cleared</translation>
    </message>
    <message id="警報一覧">
        <source></source>
        <translation>Alarm list</translation>
    </message>
    <message id="条件">
        <source></source>
        <translation>Condition</translation>
    </message>
    <message id="状態">
        <source></source>
        <translation>State</translation>
    </message>
    <message id="時間">
        <source></source>
        <translation>h</translation>
    </message>
    <message id="℃">
        <source></source>
        <translation>℃</translation>
    </message>
    <message id="測定値表示">
        <source></source>
        <translation>Values</translation>
    </message>
    <message id="測定値表示（受信待ち：最後に受信した値）">
        <source></source>
        <translation>Values (waiting: last values received)</translation>
    </message>
    <message id="ダブルクリックでＹ軸スケール設定">
        <source></source>
        <translation>Double-click to set the Y-axis scale</translation>
    </message>
    <message id="ダブルクリックでＸ軸スケール設定">
        <source></source>
        <translation>Double-click to set the time axis</translation>
    </message>
    <message id="比較 %1 %2 %3">
        <source></source>
        <translation>Compare %1 %2 %3</translation>
    </message>
    <message id="－">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="比較表示（破線）：%1　%2">
        <source></source>
        <translation>Compare (dashed): %1  %2</translation>
    </message>
    <message id="開始を揃えて表示">
        <source></source>
        <translation>starts aligned</translation>
    </message>
    <message id="元の時刻で表示">
        <source></source>
        <translation>at its own times</translation>
    </message>
    <message id="前へ">
        <source></source>
        <translation>Previous</translation>
    </message>
    <message id="次へ">
        <source></source>
        <translation>Next</translation>
    </message>
    <message id="集計・レポート">
        <source></source>
        <translation>Summary and report</translation>
    </message>
    <message id="15分">
        <source></source>
        <translation>15 min</translation>
    </message>
    <message id="30分">
        <source></source>
        <translation>30 min</translation>
    </message>
    <message id="60分">
        <source></source>
        <translation>60 min</translation>
    </message>
    <message id="全期間">
        <source></source>
        <translation>Whole period</translation>
    </message>
    <message id="期間：">
        <source></source>
        <translation>Period:</translation>
    </message>
    <message id="～">
        <source></source>
        <translation>to</translation>
    </message>
    <message id="デマンド時限：">
        <source></source>
        <translation>Demand interval:</translation>
    </message>
    <message id="集計">
        <source></source>
        <translation>Summary</translation>
    </message>
    <message id="デマンド（kW）">
        <source></source>
        <translation>Demand (kW)</translation>
    </message>
    <message id="日ごとの電力量（kWh）">
        <source></source>
        <translation>Energy per day (kWh)</translation>
    </message>
    <message id="ブックに保存...">
        <source></source>
        <translation>Save workbook...</translation>
    </message>
    <message id="PDFレポート...">
        <source></source>
        <translation>PDF report...</translation>
    </message>
    <message id="Excelﾌﾞｯｸ(*.xlsx)">
        <source></source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message id="ブックに保存">
        <source></source>
        <translation>Save workbook</translation>
    </message>
    <message id="自動選択">
        <source></source>
        <translation>Auto</translation>
    </message>
    <message id="Ｘ軸スケール設定">
        <source></source>
        <translation>X-axis scale</translation>
    </message>
    <message id="X軸設定">
        <source></source>
        <translation>X axis</translation>
    </message>
    <message id="範囲描画：">
        <source></source>
        <translation>Range:</translation>
    </message>
    <message id="スタート値：">
        <source></source>
        <translation>Start:</translation>
    </message>
    <message id="測定期間">
        <source></source>
        <translation>Measurement period</translation>
    </message>
    <message id="Y軸スケール設定">
        <source></source>
        <translation>Y-axis scale</translation>
    </message>
    <message id="Ｙ軸設定">
        <source></source>
        <translation>Y axis</translation>
    </message>
    <message id="描画範囲">
        <source></source>
        <translation>Range</translation>
    </message>
    <message id="最小値：">
        <source></source>
        <translation>Minimum:</translation>
    </message>
    <message id="スケール刻み：">
        <source></source>
        <translation>Scale step:</translation>
    </message>
    <message id="( -100.0 ～ 99999.0 )">
        <source></source>
        <translation>( -100.0 to 99999.0 )</translation>
    </message>
    <message id="温度＋－：">
        <source></source>
        <translation>Sign:</translation>
    </message>
    <message id="データ一覧表示">
        <source></source>
        <translation>Data list</translation>
    </message>
    <message id="%1日 %2">
        <source></source>
        <translation>%1 d %2</translation>
    </message>
    <message id="カーソル1 %1">
        <source></source>
        <translation>Cursor 1 %1</translation>
    </message>
    <message id="カーソル2 %1">
        <source></source>
        <translation>Cursor 2 %1</translation>
    </message>
    <message id="Δt %1">
        <source></source>
        <translation>Δt %1</translation>
    </message>
    <message id="%1 %2 → %3 (差 %4) 最小 %5 平均 %6 最大 %7 %8">
        <source></source>
        <translation>%1 %2 → %3 (diff. %4) min %5 mean %6 max %7 %8</translation>
    </message>
    <message id="電力量 %1 kWh  平均電力 %2 kW">
        <source></source>
        <translation>Energy %1 kWh  mean power %2 kW</translation>
    </message>
    <message id="(データなし)">
        <source></source>
        <translation>(no data)</translation>
    </message>
    <message id="１分間  ">
        <source></source>
        <translation>1 minute  </translation>
    </message>
    <message id="１時間  ">
        <source></source>
        <translation>1 hour  </translation>
    </message>
    <message id="１日　　">
        <source></source>
        <translation>1 day  </translation>
    </message>
    <message id="＋－">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="＋">
        <source></source>
        <translation>+</translation>
    </message>
    <message id="(0.0   ～ ">
        <source></source>
        <translation>(0.0   to </translation>
    </message>
    <message id="(0     ～ ">
        <source></source>
        <translation>(0     to </translation>
    </message>
    <message id="(0.000 ～ ">
        <source></source>
        <translation>(0.000 to </translation>
    </message>
    <message id="(0.00  ～ ">
        <source></source>
        <translation>(0.00  to </translation>
    </message>
    <message id="日付を入力してください。">
        <source></source>
        <translation>Enter a date.</translation>
    </message>
    <message id="計測期間の範囲で設定してください。">
        <source></source>
        <translation>Enter a time within the measurement period.</translation>
    </message>
    <message id="データに合わせる">
        <source></source>
        <translation>Fit to data</translation>
    </message>
    <message id="Ｙ軸スケール［">
        <source></source>
        <translation>Y-axis scale [</translation>
    </message>
    <message id="］">
        <source></source>
        <translation>]</translation>
    </message>
    <message id="グラフ表示">
        <source></source>
        <translation>Graph</translation>
    </message>
    <message id="測定期間：">
        <source></source>
        <translation>Measurement period:</translation>
    </message>
    <message id="積算電力量：">
        <source></source>
        <translation>Accumulated energy:</translation>
    </message>
    <message id="最大電力（発生日時）：">
        <source></source>
        <translation>Peak power (at):</translation>
    </message>
    <message id="0 で除算しました。">
        <source></source>
        <translation>Division by zero.</translation>
    </message>
    <message id="%1のﾊﾞｰｼﾞｮﾝ情報">
        <source></source>
        <translation>About %1</translation>
    </message>
    <message id="このプログラムは現状のまま提供されます。測定値と記録の正しさ、および特定の目的への適合性について、明示または黙示を問わず一切の保証はありません。電力計の取り扱いと測定結果の利用は、使用者の責任において行ってください。">
        <source></source>
        <translation>This program is provided as is, without any warranty, express or implied, of the correctness of measured values and records or of fitness for a particular purpose. Handling the meter and using the measurement results is at the user&apos;s own risk.</translation>
    </message>
    <message id="デマンド">
        <source></source>
        <translation>Demand</translation>
    </message>
    <message id="記録">
        <source></source>
        <translation>Records</translation>
    </message>
    <message id="前回 Quellin が正常に終了しなかったため、保存されていない計測データ（%1件）が残っています。&#xd;&#xa;復元しますか？&#xd;&#xa;&#xd;&#xa;はい：復元する　いいえ：破棄する">
        <source></source>
        <translation>Quellin did not end normally last time: %1 records of unsaved measurement data are left.&#xd;
Restore them?&#xd;
&#xd;
Yes: restore   No: discard</translation>
    </message>
    <message id="前回 Quellin が正常に終了しなかったとき、ファイル読込またはダウンロードの途中だったため、一時データ（%1件）は完全ではありません。">
        <source></source>
        <translation>Quellin did not end normally last time, during a file load or a download: the temporary data (%1 records) is not complete.</translation>
    </message>
    <message id="前回 Quellin が正常に終了しなかったときの一時データ（%1件）は、その情報ファイル（TMP.INF）が壊れているため復元できません。">
        <source></source>
        <translation>The temporary data (%1 records) left when Quellin did not end normally cannot be restored: its information file (TMP.INF) is damaged.</translation>
    </message>
    <message id="前回 Quellin が正常に終了しなかったときの一時データ（%1件）は、内容が壊れているため（計測データとして読めない記録があります）復元できません。">
        <source></source>
        <translation>The temporary data (%1 records) left when Quellin did not end normally cannot be restored: it is damaged (some records cannot be read as measurement data).</translation>
    </message>
    <message id="番号">
        <source></source>
        <translation>No.</translation>
    </message>
    <message id="電圧Ｒ(V)">
        <source></source>
        <translation>Voltage R (V)</translation>
    </message>
    <message id="電圧Ｒ">
        <source></source>
        <translation>Voltage R</translation>
    </message>
    <message id="電圧Ｔ(V)">
        <source></source>
        <translation>Voltage T (V)</translation>
    </message>
    <message id="電圧Ｔ">
        <source></source>
        <translation>Voltage T</translation>
    </message>
    <message id="電流Ｒ(A)">
        <source></source>
        <translation>Current R (A)</translation>
    </message>
    <message id="電流Ｒ">
        <source></source>
        <translation>Current R</translation>
    </message>
    <message id="電流Ｔ(A)">
        <source></source>
        <translation>Current T (A)</translation>
    </message>
    <message id="電流Ｔ">
        <source></source>
        <translation>Current T</translation>
    </message>
    <message id="有効電力(W)">
        <source></source>
        <translation>Active power (W)</translation>
    </message>
    <message id="有効電力">
        <source></source>
        <translation>Active power</translation>
    </message>
    <message id="無効電力(Var)">
        <source></source>
        <translation>Reactive power (var)</translation>
    </message>
    <message id="無効電力">
        <source></source>
        <translation>Reactive power</translation>
    </message>
    <message id="皮相電力(VA)">
        <source></source>
        <translation>Apparent power (VA)</translation>
    </message>
    <message id="皮相電力">
        <source></source>
        <translation>Apparent power</translation>
    </message>
    <message id="力率(%)">
        <source></source>
        <translation>Power factor (%)</translation>
    </message>
    <message id="力率">
        <source></source>
        <translation>Power factor</translation>
    </message>
    <message id="周波数(Hz)">
        <source></source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message id="周波数">
        <source></source>
        <translation>Frequency</translation>
    </message>
    <message id="積算電力(kWh)">
        <source></source>
        <translation>Energy (kWh)</translation>
    </message>
    <message id="積算電力">
        <source></source>
        <translation>Energy</translation>
    </message>
    <message id="積算電力量">
        <source></source>
        <translation>Accumulated energy</translation>
    </message>
    <message id="積算時間(時間)">
        <source></source>
        <translation>Hours (h)</translation>
    </message>
    <message id="積算時間">
        <source></source>
        <translation>Hours</translation>
    </message>
    <message id="漏電電流1(mA)">
        <source></source>
        <translation>Leakage current 1 (mA)</translation>
    </message>
    <message id="漏電電流1">
        <source></source>
        <translation>Leakage current 1</translation>
    </message>
    <message id="漏電電流2(mA)">
        <source></source>
        <translation>Leakage current 2 (mA)</translation>
    </message>
    <message id="漏電電流2">
        <source></source>
        <translation>Leakage current 2</translation>
    </message>
    <message id="漏電電流3(mA)">
        <source></source>
        <translation>Leakage current 3 (mA)</translation>
    </message>
    <message id="漏電電流3">
        <source></source>
        <translation>Leakage current 3</translation>
    </message>
    <message id="温度1(℃)">
        <source></source>
        <translation>Temperature 1 (℃)</translation>
    </message>
    <message id="温度1">
        <source></source>
        <translation>Temperature 1</translation>
    </message>
    <message id="温度2(℃)">
        <source></source>
        <translation>Temperature 2 (℃)</translation>
    </message>
    <message id="温度2">
        <source></source>
        <translation>Temperature 2</translation>
    </message>
    <message id="現在のハードバージョンが取得できないので、起動後 ハード本体と通信を確認して再起動して下さい。&#xd;&#xa;ハードバージョン １ で起動しますか？&#xd;&#xa;&#xd;&#xa;はい：Ver.１　いいえ：Ver.２">
        <source></source>
        <translation>The hardware version of the meter cannot be read. After the start, check the communication with the meter and start again.&#xd;
Start with hardware version 1?&#xd;
&#xd;
Yes: Ver.1  No: Ver.2</translation>
    </message>
    <message id="ログファイル %1 は既にあります。上書きしません（続けて書くには --append を付けて下さい）。">
        <source></source>
        <translation>The log file %1 already exists and is not overwritten (add --append to continue it).</translation>
    </message>
    <message id="電力計の停止の確認を待たずに終了しました。電力計は計測を続けている可能性があります。">
        <source></source>
        <translation>Ended without waiting for the meter to confirm the stop. The meter may still be measuring.</translation>
    </message>
    <message id="ダウンロードを中止します。電力計が送信中のブロックを送り終えるまで待ちます（もう一度で直ちに終了）。">
        <source></source>
        <translation>Stopping the download. Waiting for the meter to finish the block it is sending (again to quit at once).</translation>
    </message>
    <message id="--lang は ja か en です。">
        <source></source>
        <translation>--lang takes ja or en</translation>
    </message>
    <message id="--version は 1～9 です。">
        <source></source>
        <translation>--version takes 1 to 9</translation>
    </message>
    <message id="--for の時間 %1 が読めません（例：90s、15m、2h、1d）。">
        <source></source>
        <translation>--for: cannot read the duration %1 (e.g. 90s, 15m, 2h, 1d)</translation>
    </message>
    <message id="--demand は 15、30、60 のいずれかです。">
        <source></source>
        <translation>--demand takes 15, 30 or 60</translation>
    </message>
    <message id="--mqtt-id は英数字と _ - だけで指定して下さい。">
        <source></source>
        <translation>--mqtt-id takes letters, digits, _ and - only</translation>
    </message>
    <message id="--alarm %1 が読めません（例：power&gt;3000:10、temp1&lt;0）。">
        <source></source>
        <translation>--alarm: cannot read %1 (e.g. power&gt;3000:10, temp1&lt;0)</translation>
    </message>
    <message id="コマンド %1 はありません。">
        <source></source>
        <translation>unknown command %1</translation>
    </message>
    <message id="オプション %1 はこのコマンドでは使えません。">
        <source></source>
        <translation>option %1 is not valid here</translation>
    </message>
    <message id="オプション %1 に値がありません。">
        <source></source>
        <translation>option %1 needs a value</translation>
    </message>
    <message id="コマンド（measure、memory、download、settings、report）を指定して下さい。">
        <source></source>
        <translation>give a command: measure, memory, download, settings or report</translation>
    </message>
    <message id="download にはメモリ一覧の番号を1つ指定して下さい。">
        <source></source>
        <translation>download takes one number of the memory list</translation>
    </message>
    <message id="メモリ一覧の番号 %1 が読めません。">
        <source></source>
        <translation>cannot read the memory list number %1</translation>
    </message>
    <message id="download には --save FILE.csv が必要です。">
        <source></source>
        <translation>download needs --save FILE.csv</translation>
    </message>
    <message id="report にはデータファイルを1つ指定して下さい。">
        <source></source>
        <translation>report takes one data file</translation>
    </message>
    <message id="余分な引数 %1 があります。">
        <source></source>
        <translation>unexpected argument %1</translation>
    </message>
    <message id="measure には --log FILE が必要です。">
        <source></source>
        <translation>measure needs --log FILE</translation>
    </message>
    <message id="記録 %1 件　有効電力 %2 W　積算電力量 %3 kWh">
        <source></source>
        <translation>records %1  active power %2 W  energy %3 kWh</translation>
    </message>
    <message id="電力計のハードバージョンが取得できません。電力計を確認するか、--version で指定して下さい。">
        <source></source>
        <translation>Cannot read the hardware version of the meter. Check the meter, or give it with --version.</translation>
    </message>
    <message id="前回の計測データ（%1件）が %2 に残っていますが、移せないため開始しません。このファイルを別の場所へ移してから、もう一度実行して下さい。">
        <source></source>
        <translation>The previous measurement data (%1 records) is still in %2 and cannot be moved, so nothing is started. Move that file elsewhere and run again.</translation>
    </message>
    <message id="設定の送信を終えてから終了します（もう一度で直ちに終了）。">
        <source></source>
        <translation>Quitting once the settings are sent (again to quit at once).</translation>
    </message>
    <message id="設定の送信は途中で終わりました。電力計の設定を確認して下さい。">
        <source></source>
        <translation>Sending the settings ended part way. Check the settings of the meter.</translation>
    </message>
    <message id="%1：%2">
        <source></source>
        <translation>%1: %2</translation>
    </message>
    <message id="%1の値がないと継続時間は使えません。">
        <source></source>
        <translation>%1: a hold time needs a limit value.</translation>
    </message>
    <message id="%1は数値で入力して下さい。">
        <source></source>
        <translation>%1 must be a number.</translation>
    </message>
    <message id="漏電電流制御出力のレベルは小数点込みの５桁が制限です、確認してください。">
        <source></source>
        <translation>The level of the leakage current control output is limited to 5 characters including the decimal point; check it.</translation>
    </message>
    <message id="設定の %1 行目：%2">
        <source></source>
        <translation>Settings line %1: %2</translation>
    </message>
    <message id="%1（設定すると消えます）">
        <source></source>
        <translation>%1 (removed when you press Set)</translation>
    </message>
    <message id="環境設定">
        <source></source>
        <translation>Environment</translation>
    </message>
    <message id="電力制御">
        <source></source>
        <translation>Power control</translation>
    </message>
    <message id="漏電電流">
        <source></source>
        <translation>Leakage current</translation>
    </message>
    <message id="温度">
        <source></source>
        <translation>Temperature</translation>
    </message>
    <message id="環境">
        <source></source>
        <translation>Environment</translation>
    </message>
    <message id="電力">
        <source></source>
        <translation>Power</translation>
    </message>
    <message id="電力制御出力１">
        <source></source>
        <translation>Power control output 1</translation>
    </message>
    <message id="電力制御出力２">
        <source></source>
        <translation>Power control output 2</translation>
    </message>
    <message id="漏電電流制御出力１">
        <source></source>
        <translation>Leakage current control output 1</translation>
    </message>
    <message id="漏電電流制御出力２">
        <source></source>
        <translation>Leakage current control output 2</translation>
    </message>
    <message id="温度制御出力１">
        <source></source>
        <translation>Temperature control output 1</translation>
    </message>
    <message id="温度制御出力２">
        <source></source>
        <translation>Temperature control output 2</translation>
    </message>
    <message id="通信速度：">
        <source></source>
        <translation>Speed:</translation>
    </message>
    <message id=" 1 ・ ">
        <source></source>
        <translation> 1 · </translation>
    </message>
    <message id=" 5 ・ ">
        <source></source>
        <translation> 5 · </translation>
    </message>
    <message id="10 ・ ">
        <source></source>
        <translation>10 · </translation>
    </message>
    <message id="15 ・ ">
        <source></source>
        <translation>15 · </translation>
    </message>
    <message id="30 ・ ">
        <source></source>
        <translation>30 · </translation>
    </message>
    <message id="60 ・ ">
        <source></source>
        <translation>60 · </translation>
    </message>
    <message id="通信ポート%1 を初期化してオープンできません。">
        <source></source>
        <translation>Port %1 cannot be initialised and opened.</translation>
    </message>
    <message id=" がありません。ケーブルを確認するか、通信設定で使えるポートを選んで下さい。">
        <source></source>
        <translation> is not there. Check the cable, or choose a port that is present in the communication settings.</translation>
    </message>
    <message id=" は他のプログラムが使っています。そのプログラムを終了してから、もう一度開いて下さい。">
        <source></source>
        <translation> is used by another program. Close that program, then open the port again.</translation>
    </message>
    <message id=" を使う権限がありません。このユーザーを dialout グループに加えて（sudo usermod -aG dialout ユーザー名）、ログインし直して下さい。">
        <source></source>
        <translation> may not be used by this user. Add the user to the group dialout (sudo usermod -aG dialout username), then log in again.</translation>
    </message>
    <message id="（デバイス %1）">
        <source></source>
        <translation>, now device %1</translation>
    </message>
    <message id="通信ポート%1 を開き直しました%2。">
        <source></source>
        <translation>Port %1 reopened%2.</translation>
    </message>
    <message id="通信ポート%1 が開いていません。">
        <source></source>
        <translation>Port %1 is not open.</translation>
    </message>
    <message id="ケーブルを確認して下さい。ポートが戻ると自動的に開き直します。別のポートを使うときは、通信条件設定で選んで下さい。">
        <source></source>
        <translation>Check the cable. The port is opened again as soon as it is back. To use another port, choose it in the communication settings.</translation>
    </message>
    <message id="通信ポート%1 が使用できなくなりました。">
        <source></source>
        <translation>Port %1 is no longer available.</translation>
    </message>
    <message id="ケーブルを確認して下さい。同じポートが使えるようになると、自動的に開き直します。">
        <source></source>
        <translation>Check the cable. The port is opened again as soon as it is available.</translation>
    </message>
    <message id="現在の計測モードが取得できません。">
        <source></source>
        <translation>The current measurement mode cannot be read.</translation>
    </message>
    <message id="メモリ一覧情報の受信に失敗しました。">
        <source></source>
        <translation>The memory list could not be received.</translation>
    </message>
    <message id="電力計からデータ送信されていません。">
        <source></source>
        <translation>The meter sends no data.</translation>
    </message>
    <message id="現在のロギング状態が取得できません。">
        <source></source>
        <translation>The current logging state cannot be read.</translation>
    </message>
    <message id="ロギング設定できません。">
        <source></source>
        <translation>Cannot set the logging.</translation>
    </message>
    <message id="ダウンロードに失敗しました。">
        <source></source>
        <translation>The download failed.</translation>
    </message>
    <message id="メモリクリアに失敗しました。">
        <source></source>
        <translation>Clearing the memory failed.</translation>
    </message>
    <message id="ダウンロードしたデータを一時データファイルに書き込めないため、ダウンロードを中止しました。">
        <source></source>
        <translation>The download was stopped: the downloaded data could not be written to the temporary data file.</translation>
    </message>
    <message id="ファイル読込">
        <source></source>
        <translation>Load file</translation>
    </message>
    <message id="ファイル保存">
        <source></source>
        <translation>Save file</translation>
    </message>
    <message id="データ一覧印刷">
        <source></source>
        <translation>Print data list</translation>
    </message>
    <message id="グラフ印刷">
        <source></source>
        <translation>Print graph</translation>
    </message>
    <message id="計測開始">
        <source></source>
        <translation>Start measurement</translation>
    </message>
    <message id="ヘルプ目次">
        <source></source>
        <translation>Help contents</translation>
    </message>
    <message id="元の表示">
        <source></source>
        <translation>Reset view</translation>
    </message>
    <message id="全体">
        <source></source>
        <translation>Whole</translation>
    </message>
    <message id="2本目のカーソル">
        <source></source>
        <translation>Second cursor</translation>
    </message>
    <message id="期間をレポートへ">
        <source></source>
        <translation>Period to report</translation>
    </message>
    <message id="%1、%2">
        <source></source>
        <translation>%1, %2</translation>
    </message>
    <message id="警報：%1">
        <source></source>
        <translation>Alarm: %1</translation>
    </message>
    <message id="比較するデータの開始を現在のデータの開始に揃えますか？&#xd;&#xa;（いいえ：それぞれの時刻で表示します）">
        <source></source>
        <translation>Align the start of the compared data with the start of the current data?&#xd;
(No: each is shown at its own time)</translation>
    </message>
    <message id="ロギング中（間隔：%1秒おき）">
        <source></source>
        <translation>PC logging (every %1 s)</translation>
    </message>
    <message id="電力計からデータが届いていません（10秒以上）。ケーブルと電力計を確認して下さい。">
        <source></source>
        <translation>No data from the meter (10 s or more). Check the cable and the meter.</translation>
    </message>
    <message id="通信ポートが使用できなくなったため、ロギングを終了しました。ロギングファイル：%1">
        <source></source>
        <translation>PC logging ended: the port is no longer available. Log file: %1</translation>
    </message>
    <message id="計測停止(&amp;S)">
        <source></source>
        <translation>&amp;Stop measurement</translation>
    </message>
    <message id="計測停止">
        <source></source>
        <translation>Stop measurement</translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ開始(&amp;L)">
        <source></source>
        <translation>Start PC &amp;logging</translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ開始">
        <source></source>
        <translation>Start logging</translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ停止(&amp;L)">
        <source></source>
        <translation>Stop PC &amp;logging</translation>
    </message>
    <message id="ﾛｷﾞﾝｸﾞ停止">
        <source></source>
        <translation>Stop logging</translation>
    </message>
    <message id="%1 警報 %2（%3 秒）: %4">
        <source></source>
        <translation>%1 alarm %2 (%3 s): %4</translation>
    </message>
    <message id="%1 警報 %2: %3">
        <source></source>
        <translation>%1 alarm %2: %3</translation>
    </message>
    <message id="ja_JP">
        <source></source>
        <translation>en_US</translation>
    </message>
    <message id="プリンタが見つかりません。&#xd;&#xa;印刷のウィンドウから PDF ファイルに出力できます。">
        <source></source>
        <translation>No printer found.&#xd;
The print window can write a PDF file instead.</translation>
    </message>
    <message id="%1（続き）">
        <source></source>
        <translation>%1 (continued)</translation>
    </message>
    <message id="言語：">
        <source></source>
        <translation>Language:</translation>
    </message>
    <message id="システムに従う">
        <source></source>
        <translation>System default</translation>
    </message>
    <message id="日本語">
        <source></source>
        <translation>日本語</translation>
    </message>
    <message id="次回の起動から有効になります。">
        <source></source>
        <translation>Takes effect at the next start.</translation>
    </message>
    <message id="&#xd;&#xa;%1 行目は長すぎるため（%2 バイトを超えます）、読み飛ばしました。">
        <source></source>
        <translation>&#xd;
Line(s) %1 were skipped: longer than %2 bytes.</translation>
    </message>
    <message id="&#xd;&#xa;ファイルが大きすぎるため（%1 バイトを超えます）、続きを読み飛ばしました。">
        <source></source>
        <translation>&#xd;
The file is too large (over %1 bytes); the rest was skipped.</translation>
    </message>
    <message id="%1（シリアル番号 %2）">
        <source></source>
        <translation>%1 (serial number %2)</translation>
    </message>
    <message id="%1行目の「%2」が日付ではありません（%3）。時刻は %4（年/月/日 時:分:秒）の形にしてください。">
        <source></source>
        <translation>Line %1: &quot;%2&quot; is not a date (%3). Write the time as %4 (year/month/day hour:minute:second).</translation>
    </message>
    <message id="%1行目の「%2」が時:分までしかありません（%3）。秒が保存されていない可能性があります。時刻は %4（年/月/日 時:分:秒）の形にしてください。">
        <source></source>
        <translation>Line %1: &quot;%2&quot; has hours and minutes only (%3). The seconds may not have been saved. Write the time as %4 (year/month/day hour:minute:second).</translation>
    </message>
    <message id="%1行目の「%2」の形が違います（%3）。時刻は %4（年/月/日 時:分:秒）の形にしてください。">
        <source></source>
        <translation>Line %1: &quot;%2&quot; has the wrong form (%3). Write the time as %4 (year/month/day hour:minute:second).</translation>
    </message>
    <message id="%1行目の時刻が前の行の時刻より前です。時刻の古い順に並べてください。">
        <source></source>
        <translation>The time of line %1 is earlier than that of the line before. Sort the lines by time, oldest first.</translation>
    </message>
    <message id="%1行目と%2行目の時刻が同じです（%3）。秒が保存されていない可能性があります。">
        <source></source>
        <translation>Lines %1 and %2 have the same time (%3). The seconds may not have been saved.</translation>
    </message>
    <message id="ファイル「%1」を確かめたところ、書き込んだ内容と大きさが違います。">
        <source></source>
        <translation>The file &quot;%1&quot; was checked after writing: its size differs from what was written.</translation>
    </message>
    <message id="ファイルの最初の時刻（%1）が読み込み済みのデータの最後（%2）より後ではありません。">
        <source></source>
        <translation>The first time of the file (%1) is not after the end of the data already loaded (%2).</translation>
    </message>
    <message id="データフォルダ %1 は、別の Quellin が使用中です。&#xd;&#xa;同じデータフォルダで二つ目の Quellin は起動できません。先に起動している Quellin を使用して下さい。">
        <source></source>
        <translation>The data folder %1 is in use by another Quellin.&#xd;
A second Quellin cannot start on the same data folder. Use the Quellin that is already running.</translation>
    </message>
    <message id="ディスクの空き容量が不足しているため、計測データを書き込めません。">
        <source></source>
        <translation>The disk is full: the measurement data cannot be written.</translation>
    </message>
    <message id="TMP.INF を書き込めません（%1）。異常終了すると計測データを復旧できません。">
        <source></source>
        <translation>Cannot write TMP.INF (%1). After a crash the measurement data cannot be recovered.</translation>
    </message>
    <message id="%1（%2 秒）">
        <source></source>
        <translation>%1 (%2 s)</translation>
    </message>
    <message id="%1は変更できません。">
        <source></source>
        <translation>%1 cannot be changed.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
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
    <message id="電圧値は数値を設定してください。">
        <source></source>
        <translation>Enter the voltage as a number.</translation>
    </message>
    <message id="電圧値の設定を確認してください。">
        <source></source>
        <translation>Check the voltage.</translation>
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
    <message id="漏電電流制御出力のレベルは小数点込みの５桁が制限です、確認してください。">
        <source></source>
        <translation>The level of the leakage current control output is limited to 5 characters including the decimal point; check it.</translation>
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
    <message id="通信速度：">
        <source></source>
        <translation>Speed:</translation>
    </message>
    <message id="パリティ：">
        <source></source>
        <translation>Parity:</translation>
    </message>
    <message id="データビット：">
        <source></source>
        <translation>Data bits:</translation>
    </message>
    <message id="ストップビット：">
        <source></source>
        <translation>Stop bits:</translation>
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
    <message id="中止">
        <source></source>
        <translation>Stop</translation>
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
    <message id="設定">
        <source></source>
        <translation>Set</translation>
    </message>
    <message id="通信条件設定">
        <source></source>
        <translation>Communication settings</translation>
    </message>
    <message id="通信ポート">
        <source></source>
        <translation>Port</translation>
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
    <message id="&#xd;&#xa;%1 行目は長すぎるため（%2 バイトを超えます）、読み飛ばしました。">
        <source></source>
        <translation>&#xd;
Line(s) %1 were skipped: longer than %2 bytes.</translation>
    </message>
    <message id="、">
        <source></source>
        <translation>,</translation>
    </message>
    <message id="&#xd;&#xa;ファイルが大きすぎるため（%1 バイトを超えます）、続きを読み飛ばしました。">
        <source></source>
        <translation>&#xd;
The file is too large (over %1 bytes); the rest was skipped.</translation>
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
    <message id="%1（シリアル番号 %2）">
        <source></source>
        <translation>%1 (serial number %2)</translation>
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
    <message id="設定の %1 行目：%2">
        <source></source>
        <translation>Settings line %1: %2</translation>
    </message>
    <message id="%1（設定すると消えます）">
        <source></source>
        <translation>%1 (removed when you press Set)</translation>
    </message>
    <message id="ja_JP">
        <source></source>
        <translation>en_US</translation>
    </message>
</context>
</TS>

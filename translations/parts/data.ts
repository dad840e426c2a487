<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name></name>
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
        <translation>Cannot open the file "%1". (%2)</translation>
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
        <translation>Cannot read the file "%1". (%2)</translation>
    </message>
    <message id="ファイルが空です。">
        <source></source>
        <translation>The file is empty.</translation>
    </message>
    <message id="1～3行目に見出しの行（&quot;番号&quot;,&quot;時刻&quot;,…）がありません。">
        <source></source>
        <translation>Lines 1 to 3 hold no head line ("番号","時刻",...).</translation>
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
        <translation>Line %1: the value of "%2" is out of range (%3).</translation>
    </message>
    <message id="%1行目の「%2」が数値ではありません（%3）。">
        <source></source>
        <translation>Line %1: "%2" is not a number (%3).</translation>
    </message>
    <message id="%1行目の「%2」が日付ではありません（%3）。時刻は %4（年/月/日 時:分:秒）の形にしてください。">
        <source></source>
        <translation>Line %1: "%2" is not a date (%3). Write the time as %4 (year/month/day hour:minute:second).</translation>
    </message>
    <message id="%1行目の「%2」が時:分までしかありません（%3）。秒が保存されていない可能性があります。時刻は %4（年/月/日 時:分:秒）の形にしてください。">
        <source></source>
        <translation>Line %1: "%2" has hours and minutes only (%3). The seconds may not have been saved. Write the time as %4 (year/month/day hour:minute:second).</translation>
    </message>
    <message id="%1行目の「%2」の形が違います（%3）。時刻は %4（年/月/日 時:分:秒）の形にしてください。">
        <source></source>
        <translation>Line %1: "%2" has the wrong form (%3). Write the time as %4 (year/month/day hour:minute:second).</translation>
    </message>
    <message id="見出しの行（%1行目）に「%2」がありません。">
        <source></source>
        <translation>The head line (line %1) has no "%2".</translation>
    </message>
    <message id="%1行目: 読み込めるデータは%2件までです。">
        <source></source>
        <translation>Line %1: at most %2 records can be loaded.</translation>
    </message>
    <message id="%1行目の項目が足りません（%2項目のところ%3項目です）。">
        <source></source>
        <translation>Line %1 has too few fields (%3 of %2).</translation>
    </message>
    <message id="%1行目の時刻が前の行の時刻より前です。時刻の古い順に並べてください。">
        <source></source>
        <translation>The time of line %1 is earlier than that of the line before. Sort the lines by time, oldest first.</translation>
    </message>
    <message id="%1行目と%2行目の時刻が同じです（%3）。秒が保存されていない可能性があります。">
        <source></source>
        <translation>Lines %1 and %2 have the same time (%3). The seconds may not have been saved.</translation>
    </message>
    <message id="%1行目: 最初の2件の時刻の間隔が長すぎます。">
        <source></source>
        <translation>Line %1: the first two records are too far apart in time.</translation>
    </message>
    <message id="ファイル「%1」を作成できません。（%2）">
        <source></source>
        <translation>Cannot create the file "%1". (%2)</translation>
    </message>
    <message id="ファイル「%1」を確かめたところ、書き込んだ内容と大きさが違います。">
        <source></source>
        <translation>The file "%1" was checked after writing: its size differs from what was written.</translation>
    </message>
    <message id="ファイル「%1」に書き込めません。（%2）">
        <source></source>
        <translation>Cannot write to the file "%1". (%2)</translation>
    </message>
    <message id="CSVﾌｧｲﾙ(*.csv)">
        <source></source>
        <translation>CSV files (*.csv)</translation>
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
    <message id="ファイルの最初の時刻（%1）が読み込み済みのデータの最後（%2）より後ではありません。">
        <source></source>
        <translation>The first time of the file (%1) is not after the end of the data already loaded (%2).</translation>
    </message>
    <message id="読み込めるデータは%1件までです。（読み込み済み%2件、追加%3件）">
        <source></source>
        <translation>At most %1 records can be loaded. (%2 loaded, %3 to append)</translation>
    </message>
    <message id="追加読込できません。">
        <source></source>
        <translation>Cannot append the file.</translation>
    </message>
    <message id="データフォルダ %1 は、別の Quellin が使用中です。&#13;&#10;同じデータフォルダで二つ目の Quellin は起動できません。先に起動している Quellin を使用して下さい。">
        <source></source>
        <translation>The data folder %1 is in use by another Quellin.&#xd;
A second Quellin cannot start on the same data folder. Use the Quellin that is already running.</translation>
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
    <message id="ディスクの空き容量が不足しているため、計測データを書き込めません。">
        <source></source>
        <translation>The disk is full: the measurement data cannot be written.</translation>
    </message>
    <message id="計測データを一時データファイル (TMP.DAT) に書き込めません。">
        <source></source>
        <translation>Cannot write the measurement data to the temporary data file (TMP.DAT).</translation>
    </message>
    <message id="レコード番号が不正です。">
        <source></source>
        <translation>Invalid record number.</translation>
    </message>
    <message id="TMP.INF を書き込めません（%1）。異常終了すると計測データを復旧できません。">
        <source></source>
        <translation>Cannot write TMP.INF (%1). After a crash the measurement data cannot be recovered.</translation>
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
    <message id="集計">
        <source></source>
        <translation>Summary</translation>
    </message>
    <message id="デマンド">
        <source></source>
        <translation>Demand</translation>
    </message>
    <message id="記録">
        <source></source>
        <translation>Records</translation>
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
        <translation>Missing records</translation>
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
    <message id="項目">
        <source></source>
        <translation>Item</translation>
    </message>
    <message id="最小">
        <source></source>
        <translation>Minimum</translation>
    </message>
    <message id="最小の時刻">
        <source></source>
        <translation>Time of minimum</translation>
    </message>
    <message id="最大">
        <source></source>
        <translation>Maximum</translation>
    </message>
    <message id="最大の時刻">
        <source></source>
        <translation>Time of maximum</translation>
    </message>
    <message id="平均">
        <source></source>
        <translation>Mean</translation>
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
    <message id="この計器の記録にない項目の警報は使いません：%1">
        <source></source>
        <translation>Alarms on items this meter does not record are not used: %1</translation>
    </message>
    <message id="%1 警報解除 %2: %3">
        <source></source>
        <translation>%1 alarm cleared %2: %3</translation>
    </message>
    <message id="%1 警報 %2（%3 秒）: %4">
        <source></source>
        <translation>%1 alarm %2 (%3 s): %4</translation>
    </message>
    <message id="%1 警報 %2: %3">
        <source></source>
        <translation>%1 alarm %2: %3</translation>
    </message>
    <message id="%1、%2">
        <source></source>
        <translation>%1, %2</translation>
    </message>
    <message id="%1: 読めない警報設定を無視しました：%2">
        <source></source>
        <translation>%1: unreadable alarm settings ignored: %2</translation>
    </message>
    <message id="オーバーフローしました。">
        <source></source>
        <translation>Overflow.</translation>
    </message>
    <message id="ロギングファイルが開かれていません。">
        <source></source>
        <translation>The logging file is not open.</translation>
    </message>
    <message id="現在のハードバージョンが取得できないので、起動後 ハード本体と通信を確認して再起動して下さい。&#13;&#10;ハードバージョン １ で起動しますか？&#13;&#10;&#13;&#10;はい：Ver.１　いいえ：Ver.２">
        <source></source>
        <translation>The hardware version of the meter cannot be read. After the start, check the communication with the meter and start again.&#xd;
Start with hardware version 1?&#xd;
&#xd;
Yes: Ver.1  No: Ver.2</translation>
    </message>
    <message id="ハードバージョン確認">
        <source></source>
        <translation>Hardware version</translation>
    </message>
    <message id="インデックスが有効範囲にありません。">
        <source></source>
        <translation>Index out of range.</translation>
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
    <message id="使い方は quellin-cli --help で表示します。">
        <source></source>
        <translation>see quellin-cli --help</translation>
    </message>
    <message id="計測開始に失敗しました。">
        <source></source>
        <translation>The measurement could not be started.</translation>
    </message>
    <message id="ログファイル %1 は既にあります。上書きしません（続けて書くには --append を付けて下さい）。">
        <source></source>
        <translation>The log file %1 already exists and is not overwritten (add --append to continue it).</translation>
    </message>
    <message id="電力計の停止の確認を待たずに終了しました。電力計は計測を続けている可能性があります。">
        <source></source>
        <translation>Ended without waiting for the meter to confirm the stop. The meter may still be measuring.</translation>
    </message>
    <message id="メモリ一覧に番号 %1 の計測はありません。">
        <source></source>
        <translation>The memory list has no measurement number %1.</translation>
    </message>
    <message id="ダウンロードを中止します。電力計が送信中のブロックを送り終えるまで待ちます（もう一度で直ちに終了）。">
        <source></source>
        <translation>Stopping the download. Waiting for the meter to finish the block it is sending (again to quit at once).</translation>
    </message>
    <message id="電力計はダウンロードのブロックを送り続けている可能性があります。">
        <source></source>
        <translation>The meter may still be sending download blocks.</translation>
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
    <message id="記録 %1 件　有効電力 %2 W　積算電力量 %3 kWh">
        <source></source>
        <translation>records %1  active power %2 W  energy %3 kWh</translation>
    </message>
    <message id="計測を終了しました。記録 %1 件、計測時間 %2、書いたファイル：%3">
        <source></source>
        <translation>measurement ended: %1 records in %2, files written: %3</translation>
    </message>
    <message id="なし">
        <source></source>
        <translation>none</translation>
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
    <message id="電力計のハードバージョンが取得できません。電力計を確認するか、--version で指定して下さい。">
        <source></source>
        <translation>Cannot read the hardware version of the meter. Check the meter, or give it with --version.</translation>
    </message>
    <message id="中断しました。">
        <source></source>
        <translation>Interrupted.</translation>
    </message>
    <message id="前回の計測データ（%1件）が %2 に残っていますが、移せないため開始しません。このファイルを別の場所へ移してから、もう一度実行して下さい。">
        <source></source>
        <translation>The previous measurement data (%1 records) is still in %2 and cannot be moved, so nothing is started. Move that file elsewhere and run again.</translation>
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
    <message id="設定の送信を終えてから終了します（もう一度で直ちに終了）。">
        <source></source>
        <translation>Quitting once the settings are sent (again to quit at once).</translation>
    </message>
    <message id="設定の送信は途中で終わりました。電力計の設定を確認して下さい。">
        <source></source>
        <translation>Sending the settings ended part way. Check the settings of the meter.</translation>
    </message>
</context>
</TS>

#include "publish/PublishTargets.h"

#include "platform/Tx.h"

#include <QUrlQuery>

namespace quellin {

namespace {

std::optional<int> portNumber(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

} // namespace

MqttTargetParse parseMqttTarget(const QString& text)
{
    const auto fail = [&](const QString& why) {
        return MqttTargetParse{std::nullopt, QStringLiteral("--mqtt %1: %2").arg(text, why)};
    };
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return fail(TX("URL として読めません（例：mqtt://user:pass@host:1883/prefix）。"));
    MqttTarget t;
    if (url.scheme() == QLatin1String("mqtts"))
        t.tls = true;
    else if (url.scheme() != QLatin1String("mqtt"))
        return fail(TX("mqtt:// か mqtts:// で始めて下さい。"));
    t.host = url.host();
    if (t.host.isEmpty())
        return fail(TX("ホスト名がありません。"));
    t.port = url.port(t.tls ? 8883 : 1883);
    if (t.port < 1)
        return fail(TX("ポート番号が正しくありません。"));
    if (url.hasQuery() || url.hasFragment())
        return fail(TX("? や # の部分は使えません。"));
    t.user = url.userName();
    t.password = url.password();
    if (t.user.isEmpty() && !t.password.isEmpty())
        return fail(TX("パスワードにはユーザー名が要ります。"));
    QString path = url.path();
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // A wildcard or an empty level would make the topics unusable for subscribers.
    if (path.contains(QLatin1Char('+')) || path.contains(QLatin1Char('#')) ||
        path.contains(QLatin1String("//")))
        return fail(TX("トピックの接頭辞に + # や空の段は使えません。"));
    t.prefix = path;
    return {t, {}};
}

InfluxTargetParse parseInfluxTarget(const QString& text)
{
    const auto fail = [&](const QString& why) {
        return InfluxTargetParse{std::nullopt, QStringLiteral("--influx %1: %2").arg(text, why)};
    };
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return fail(TX("http(s)://ホスト:ポート/write?db=名前 の形で指定して下さい。"));
    QUrlQuery query(url);
    InfluxTarget t;
    if (url.path() == QLatin1String("/write")) {
        if (query.queryItemValue(QStringLiteral("db")).isEmpty())
            return fail(TX("db= でデータベースを指定して下さい。"));
    } else if (url.path() == QLatin1String("/api/v2/write")) {
        if (query.queryItemValue(QStringLiteral("org")).isEmpty() ||
            query.queryItemValue(QStringLiteral("bucket")).isEmpty())
            return fail(TX("org= と bucket= を指定して下さい。"));
        t.v2 = true;
    } else {
        return fail(TX("パスは /write（1.x）か /api/v2/write（2.x）です。"));
    }
    // The points carry nanoseconds; a precision given otherwise would misdate them.
    query.removeAllQueryItems(QStringLiteral("precision"));
    query.addQueryItem(QStringLiteral("precision"), QStringLiteral("ns"));
    url.setQuery(query);
    t.url = url;
    return {t, {}};
}

MetricsAddressParse parseMetricsAddress(const QString& text)
{
    const auto fail = [&]() {
        return MetricsAddressParse{
            std::nullopt,
            TX("--metrics %1: [ホスト:]ポート（1～65535）で指定して下さい。").arg(text)};
    };
    MetricsAddress a;
    QString portText = text;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1String("]:"));
        if (close < 0)
            return fail();
        a.host = text.mid(1, close - 1);
        portText = text.mid(close + 2);
    } else if (const qsizetype colon = text.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        a.host = text.left(colon);
        portText = text.mid(colon + 1);
    }
    const auto port = portNumber(portText);
    if (!port || a.host.isEmpty() || a.host.contains(QLatin1Char(':')) != text.startsWith('['))
        return fail();
    a.port = *port;
    return {a, {}};
}

QString topicSafeId(const QString& name)
{
    QString id;
    id.reserve(name.size());
    for (const QChar ch : name) {
        const bool plain = (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ||
                           (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                           (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
                           ch == QLatin1Char('_') || ch == QLatin1Char('-');
        id += plain ? ch : QLatin1Char('_');
    }
    return id.isEmpty() ? QStringLiteral("meter") : id;
}

} // namespace quellin

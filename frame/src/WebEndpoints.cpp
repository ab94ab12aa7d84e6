/*
 * Holds the two web hosts and the request time-out, and builds the address of each page. Values
 * come from the built-in defaults, then the ini file, then the environment, with later sources
 * overriding earlier ones. The constructor normalises them, so the address methods only join host,
 * path and an optional query. No request is sent from here.
 */
#include "frame/WebEndpoints.h"

#include "frame/Paths.h"

#include <QSettings>

namespace Frame {

namespace {

    // "127.0.0.1:47080" and "http://127.0.0.1:47080/" both name the same host.
    QString trimmedHost(QString host)
    {
        host = host.trimmed();
        while (host.endsWith(QLatin1Char('/')))
            host.chop(1);
        if (!host.isEmpty() && !host.contains(QStringLiteral("://")))
            host.prepend(QStringLiteral("http://"));
        return host;
    }

} // namespace

// A time-out of zero or less falls back to the default, because WebGet would take 0 as no time-out
// at all. Text in the ini file that is not a number arrives here as 0 and is covered too.
WebEndpoints::WebEndpoints(const QString& dictionaryHost, const QString& siteHost, int timeoutMs)
    : m_dictionary(trimmedHost(dictionaryHost))
    , m_site(trimmedHost(siteHost))
    , m_timeoutMs(timeoutMs > 0 ? timeoutMs : DefaultTimeoutMs)
{
}

QString WebEndpoints::defaultHost() { return QStringLiteral("http://127.0.0.1:47080"); }

WebEndpoints WebEndpoints::fromFile(const QString& iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    QString dictionary = ini.value(QStringLiteral("hosts/dictionary"), defaultHost()).toString();
    QString site = ini.value(QStringLiteral("hosts/site"), defaultHost()).toString();
    int timeout = ini.value(QStringLiteral("requests/timeout_ms"), DefaultTimeoutMs).toInt();

    // A variable that is set but empty counts as unset and leaves the ini value in force.
    const QString envDictionary = qEnvironmentVariable("LEXORAMA_DICTIONARY_URL");
    if (!envDictionary.isEmpty())
        dictionary = envDictionary;
    const QString envSite = qEnvironmentVariable("LEXORAMA_SITE_URL");
    if (!envSite.isEmpty())
        site = envSite;
    bool ok = false;
    const int envTimeout = qEnvironmentVariableIntValue("LEXORAMA_WEB_TIMEOUT_MS", &ok);
    // A value that is not a positive whole number is ignored, so the ini time-out survives a
    // mistyped variable.
    if (ok && envTimeout > 0)
        timeout = envTimeout;
    return WebEndpoints(dictionary, site, timeout);
}

WebEndpoints WebEndpoints::fromDataDirectory() { return fromFile(DataPath(QStringLiteral("web.ini"))); }

QUrl WebEndpoints::address(const QString& host, const QString& path, const QString& key, const QString& value) const
{
    QString text = host + path;
    // Encoding keeps the value in one piece: "a&b c" becomes a%26b%20c, where a bare & would start
    // another parameter. Letters outside ASCII are encoded as their UTF-8 bytes, so the Latin-1
    // conversion loses nothing.
    if (!key.isEmpty())
        text += QLatin1Char('?') + key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    // Strict mode turns a malformed host into an invalid address instead of a silently corrected
    // one.
    return QUrl(text, QUrl::StrictMode);
}

QUrl WebEndpoints::synonym(const QString& word) const
{
    return address(m_dictionary, QStringLiteral("/dictionary/synonym.php"), QStringLiteral("w"), word);
}

QUrl WebEndpoints::antonym(const QString& word) const
{
    return address(m_dictionary, QStringLiteral("/dictionary/antonym.php"), QStringLiteral("w"), word);
}

QUrl WebEndpoints::abbreviation(const QString& word) const
{
    return address(m_dictionary, QStringLiteral("/dictionary/abbreviation.php"), QStringLiteral("w"), word);
}

QUrl WebEndpoints::tolk(const QString& word) const
{
    return address(m_dictionary, QStringLiteral("/dictionary/tolk.php"), QStringLiteral("w"), word);
}

QUrl WebEndpoints::tolkList() const { return address(m_dictionary, QStringLiteral("/dictionary/tolk_list.php")); }

QUrl WebEndpoints::pictures(const QString& query) const
{
    return address(m_dictionary, QStringLiteral("/dictionary/get_pictures.php"), QStringLiteral("q"), query);
}

QUrl WebEndpoints::version() const
{
    return address(m_site, QStringLiteral("/version.php"), QStringLiteral("id"), QStringLiteral("7"));
}

QUrl WebEndpoints::helpPage(bool trailingSlash) const
{
    return address(m_site, trailingSlash ? QStringLiteral("/help/lexorama/") : QStringLiteral("/help/lexorama"));
}

QUrl WebEndpoints::productPage() const
{
    return address(m_site, QStringLiteral("/product.php"), QStringLiteral("id"), QStringLiteral("7"));
}

} // namespace Frame

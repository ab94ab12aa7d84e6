#pragma once

// Addresses of the product's web service: the dictionary service and the product site. The
// hosts come from "web.ini" in the data directory:
//
//     [hosts]
//     dictionary=http://127.0.0.1:47080
//     site=http://127.0.0.1:47080
//     [requests]
//     timeout_ms=3000
//
// and the environment variables LEXORAMA_DICTIONARY_URL, LEXORAMA_SITE_URL and
// LEXORAMA_WEB_TIMEOUT_MS override them. Words put into an address are percent-encoded as UTF-8
// as a whole query value, so "&", "#" or "+" in a word can never add parameters or cut the address.

#include <QString>
#include <QUrl>

namespace Frame {

class WebEndpoints {
public:
    static constexpr int DefaultTimeoutMs = 3000;

    WebEndpoints(const QString& dictionaryHost, const QString& siteHost, int timeoutMs = DefaultTimeoutMs);
    // Reads iniPath (a missing file leaves the built-in defaults), then the environment.
    static WebEndpoints fromFile(const QString& iniPath);
    static WebEndpoints fromDataDirectory();
    // Used when web.ini says nothing: the stand-in service's default address.
    static QString defaultHost();

    QString dictionaryHost() const { return m_dictionary; }
    QString siteHost() const { return m_site; }
    int timeoutMs() const { return m_timeoutMs; }

    QUrl synonym(const QString& word) const;
    QUrl antonym(const QString& word) const;
    QUrl abbreviation(const QString& word) const;
    QUrl tolk(const QString& word) const;
    QUrl tolkList() const;
    QUrl pictures(const QString& query) const;
    QUrl version() const;
    // "/help/lexorama"; the reader opens it with a trailing "/".
    QUrl helpPage(bool trailingSlash = false) const;
    QUrl productPage() const;

private:
    QUrl address(const QString& host, const QString& path, const QString& key = {}, const QString& value = {}) const;

    QString m_dictionary;
    QString m_site;
    int m_timeoutMs;
};

} // namespace Frame

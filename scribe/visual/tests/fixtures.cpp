/*
 * Gives a test a private copy of the sample data, so that lists can be rewritten or deleted
 * without touching the source tree. MakeDataDirectory has to run first, and LoadLexicon then reads
 * the copy by its path. Changing a file through the directory object does not touch a lexicon that
 * is already loaded, so a test that rewrites a word list loads that list again itself.
 */
#include "fixtures.h"

#include "QVR_Lexicon.h"
#include "QVR_StringList.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

namespace VisualTest {

QString SourceData() { return QStringLiteral(LEXORAMA_SOURCE_DIR) + QStringLiteral("/data"); }

void DataDirectory::writeList(const QString& name, const QString& text) const
{
    QFile f(path() + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QString crlf = text;
        // Line ends are reduced to LF first; otherwise text that already holds CR LF would come
        // out as CR CR LF.
        crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        f.write(qvr::encodeWindows1251(crlf));
    }
}

void DataDirectory::remove(const QString& name) const { QFile::remove(path() + QLatin1Char('/') + name); }

std::unique_ptr<DataDirectory> MakeDataDirectory()
{
    auto data = std::make_unique<DataDirectory>();
    const QDir source(SourceData());
    QDirIterator it(SourceData(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = data->path() + QLatin1Char('/') + source.relativeFilePath(file);
        // QFile::copy does not create folders, so the target's parent has to exist beforehand.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    QDir().mkpath(data->path() + QStringLiteral("/pictures"));
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    picture.save(data->path() + QStringLiteral("/pictures/кошка.jpg"), "JPEG");
    return data;
}

std::unique_ptr<QVR_Lexicon> LoadLexicon(const QString& directory)
{
    auto lexicon = std::make_unique<QVR_Lexicon>();
    lexicon->Load(directory);
    return lexicon;
}

QString ReadUtf8(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QTextCharFormat FormatAt(const QTextDocument& document, int p)
{
    const QTextBlock block = document.findBlock(p);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.contains(p))
            return f.charFormat();
    }
    // Reached when p is on a paragraph break or in an empty paragraph, where no fragment holds it.
    return block.charFormat();
}

} // namespace VisualTest

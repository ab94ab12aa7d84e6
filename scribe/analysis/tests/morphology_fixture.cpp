/*
 * Builds a small morphology for tests from the word lists in the source tree, optionally with one
 * more stem that inflects like СТОЛ. The lists are read, extended in memory, saved to the
 * fixture's own directory and loaded from there, so the source files stay unchanged. Any step that
 * fails ends the constructor early.
 */
#include "morphology_fixture.h"

#include "QVR_StringList.h"

#include <QFile>

namespace {

QString dataFile(const char* name) { return QStringLiteral(LEXORAMA_SOURCE_DIR "/data/") + QLatin1String(name); }

} // namespace

MorphologyFixture::MorphologyFixture(const QString& extraStem)
{
    QStringList words, ends, parts, pads;
    if (!qvr::loadStringList(words, dataFile("init_words.list"))
        || !qvr::loadStringList(ends, dataFile("init_ends.list"))
        || !qvr::loadStringList(parts, dataFile("init_parts.list"))
        || !qvr::loadStringList(pads, dataFile("init_pads.list")))
        return;
    if (!extraStem.isEmpty()) {
        // Same paradigm, part line and descriptions as СТОЛ; the stems must stay in code-unit order.
        const QString model = QStringLiteral("СТОЛ\t");
        qsizetype modelLine = -1, insertAt = words.size();
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i].startsWith(model))
                modelLine = i;
            // Takes the first stem greater than the new one; if there is none, the entry goes at
            // the end.
            if (insertAt == words.size() && words[i].section(u'\t', 0, 0) > extraStem)
                insertAt = i;
        }
        if (modelLine < 0)
            return;
        const QString entry = extraStem + u'\t' + words[modelLine].section(u'\t', 1);
        const QString description = pads[modelLine];
        words.insert(insertAt, entry);
        // Line i of pads describes line i of words, so both insertions must use the same index.
        pads.insert(insertAt, description);
    }
    const QString d = dir_.path() + u'/';
    if (!qvr::saveStringList(words, d + QStringLiteral("init_words.list"))
        || !qvr::saveStringList(ends, d + QStringLiteral("init_ends.list"))
        || !qvr::saveStringList(parts, d + QStringLiteral("init_parts.list"))
        || !qvr::saveStringList(pads, d + QStringLiteral("init_pads.list")))
        return;
    // Reached only when all four lists were saved.
    ok_ = info_.Load(dir_.path()) == 0;
}

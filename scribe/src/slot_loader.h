#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

class QPlainTextEdit;

namespace qvr::scribe {

// Fills a text control with a big text in steps: the first screenful appears at once and the
// rest is appended from the event loop, so that a 20 MB file is on screen without waiting for
// every line to be built. Anything that needs the whole text calls finish() first.
class TSlotLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype FirstPart = 256 * 1024;
    static constexpr qsizetype Step = 128 * 1024;

    explicit TSlotLoader(QObject* parent = nullptr);

    // Replaces the control's document by a new one holding `text` (LF line breaks).
    void load(QPlainTextEdit* memo, const QString& text);
    // Appends whatever is still pending, now.
    void finish(QPlainTextEdit* memo);
    void cancel(QPlainTextEdit* memo);
    bool pending(const QPlainTextEdit* memo) const { return rest.contains(memo); }
    // True while the loader itself changes a document: such changes are no edits.
    bool appending() const { return busy; }

signals:
    void finished(QPlainTextEdit* memo);

private:
    struct Rest {
        QString text;
        qsizetype offset = 0;
    };
    void step();
    void append(QPlainTextEdit* memo, Rest& r, qsizetype limit);

    QHash<const QPlainTextEdit*, Rest> rest;
    QTimer timer;
    bool busy = false;
};

} // namespace qvr::scribe

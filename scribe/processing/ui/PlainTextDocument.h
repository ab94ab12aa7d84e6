#pragma once

// A QPlainTextEdit seen in the CR LF form the processing commands work on: the widget holds LF
// (one unit per line break), the commands count two.

#include "DocumentAccess.h"

#include <QMetaObject>
#include <QPointer>
#include <functional>

class QPlainTextEdit;
class QTextDocument;

namespace scribe {

class PlainTextDocument : public DocumentAccess {
public:
    explicit PlainTextDocument(QPlainTextEdit* editor = nullptr);
    ~PlainTextDocument() override;
    PlainTextDocument(const PlainTextDocument&) = delete;
    PlainTextDocument& operator=(const PlainTextDocument&) = delete;

    void setEditor(QPlainTextEdit* editor);
    QPlainTextEdit* editor() const { return editor_; }

    // Called when a command marks the document modified without changing its text.
    std::function<void()> onModifiedWithoutChange;
    // Called before the text is read, so that a document still loading can be completed first.
    std::function<void(QPlainTextEdit*)> beforeRead;

    // Kept until the widget's text changes: a command reads it, then its edit is mapped back.
    QString documentText() override;
    Selection documentSelection() override;
    void selectInDocument(Selection selection) override;
    void applyToDocument(const DocumentEdit& edit) override;

    // Offset conversion between the widget's text (LF) and its CR LF form.
    static qsizetype toCrLfOffset(QStringView lfText, qsizetype lfOffset);
    static qsizetype toLfOffset(QStringView crlfText, qsizetype crlfOffset);

private:
    void watch(QTextDocument* document);
    qsizetype crlfOffsetOf(int position) const;

    QPointer<QPlainTextEdit> editor_;
    QMetaObject::Connection watching_;
    QTextDocument* cachedFor_ = nullptr;
    QString cache_;
};

} // namespace scribe

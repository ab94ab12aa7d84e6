#pragma once

// A QPlainTextEdit seen in the CR LF form the processing commands work on: the widget holds LF
// (one unit per line break), the commands count two.

#include "DocumentAccess.h"

#include <QPointer>
#include <functional>

class QPlainTextEdit;

namespace scribe {

class PlainTextDocument : public DocumentAccess {
public:
    explicit PlainTextDocument(QPlainTextEdit* editor = nullptr);
    void setEditor(QPlainTextEdit* editor);
    QPlainTextEdit* editor() const { return editor_; }

    // Called when a command marks the document modified without changing its text.
    std::function<void()> onModifiedWithoutChange;

    QString documentText() override;
    Selection documentSelection() override;
    void selectInDocument(Selection selection) override;
    void applyToDocument(const DocumentEdit& edit) override;

    // Offset conversion between the widget's text (LF) and its CR LF form.
    static qsizetype toCrLfOffset(QStringView lfText, qsizetype lfOffset);
    static qsizetype toLfOffset(QStringView crlfText, qsizetype crlfOffset);

private:
    QString widgetText() const;
    QPointer<QPlainTextEdit> editor_;
};

} // namespace scribe

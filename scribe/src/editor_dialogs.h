#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace qvr::scribe {

// Every question, message and file or font dialog of the editor goes through here, so that the
// window can be driven without a person at the keyboard.
class TEditorDialogs {
public:
    virtual ~TEditorDialogs() = default;
    // A Yes/No question with a question icon; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& caption, const QString& text);
    // A plain message.
    virtual void inform(QWidget* parent, const QString& text);
    // A failed file operation.
    virtual void error(QWidget* parent, const QString& text);
    virtual QStringList openFileNames(QWidget* parent);
    virtual QString saveFileName(QWidget* parent, const QString& current);
    virtual bool chooseFont(QWidget* parent, QFont& font);
};

} // namespace qvr::scribe

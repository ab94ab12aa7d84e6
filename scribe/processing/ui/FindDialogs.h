#pragma once

// The modeless find ("Найти", TFind) and replace ("Заменить", TReplace) windows. They search the
// document that DocumentAccess gives them; "Найти далее" also runs with the window hidden (F3).

#include "FindReplace.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QVBoxLayout;

namespace scribe {

class DocumentAccess;

class FindDialogBase : public QDialog {
    Q_OBJECT
public:
    void setDocumentAccess(DocumentAccess* document) { document_ = document; }
    // Plain message boxes by default; tests put a recorder here.
    std::function<void(const QString&)> showMessage;

    FindOptions options() const;
    QString statusText() const;
    QString searchText() const;

    // "Найти далее": save the history, clear the status text, search from the caret.
    bool findNext();

protected:
    FindDialogBase(const QString& caption, QWidget* parent);
    virtual void saveHistories();
    void setStatusText(const QString& text);
    // A labelled box with history in the next row of the boxes, a button in the buttons column.
    QComboBox* addHistoryBox(const QString& label, const QString& objectName);
    static void saveHistory(QComboBox* box);
    QPushButton* addButton(const QString& caption, const QString& objectName);
    // The buttons column ends with "Отмена"; the subclass calls this after its own buttons.
    void finishButtons(const QString& contextMenuCaption);
    DocumentAccess* document() const { return document_; }
    void cancel();

    QComboBox* searchBox_;

private:
    DocumentAccess* document_ = nullptr;
    QGridLayout* boxes_;
    QVBoxLayout* buttons_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QCheckBox* wrapAround_;
    QRadioButton* up_;
    QRadioButton* down_;
    QStatusBar* status_;
};

class TFind : public FindDialogBase {
    Q_OBJECT
public:
    explicit TFind(QWidget* parent = nullptr);
    // "Подсчитать": the number of matches in the status bar; selection and caret stay.
    qsizetype countMatches();
};

class TReplace : public FindDialogBase {
    Q_OBJECT
public:
    explicit TReplace(QWidget* parent = nullptr);
    QString replacementText() const;
    // "Заменить": whatever is selected becomes the replacement text.
    void replaceSelection();
    // "Заменить все" over the whole document; the count goes to the status bar.
    qsizetype replaceAll();

protected:
    void saveHistories() override;

private:
    QComboBox* replaceBox_;
};

} // namespace scribe

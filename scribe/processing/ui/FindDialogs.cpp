/*
 * Builds the modeless find and replace windows and turns their buttons into searches and edits of
 * the document behind DocumentAccess. The base class creates the shared controls; each subclass
 * constructor adds its own and then calls finishButtons. A search, count or replacement first
 * saves the box histories, then asks the document for its current text and leaves the matching to
 * free functions of the scribe namespace. Counts appear in the status bar, while a failed search
 * is reported through showMessage.
 */
#include "FindDialogs.h"

#include "DocumentAccess.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace scribe {

FindDialogBase::FindDialogBase(const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(false);
    // The default box blocks until the user closes it, so a failed findNext returns only then. The
    // title is read at the time of the call.
    showMessage = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };

    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 1);
    // addHistoryBox puts its row into this grid, so the grid must exist before the first box is
    // added. The same holds for buttons_ and addButton below.
    boxes_ = new QGridLayout;
    left->addLayout(boxes_);
    searchBox_ = addHistoryBox(QStringLiteral("Найти"), QStringLiteral("ComboBox1"));

    auto* optionsRow = new QHBoxLayout;
    left->addLayout(optionsRow);
    auto* checks = new QVBoxLayout;
    optionsRow->addLayout(checks);
    wholeWord_ = new QCheckBox(QStringLiteral("Только слово целиком"), this);
    wholeWord_->setObjectName(QStringLiteral("CheckBox1"));
    matchCase_ = new QCheckBox(QStringLiteral("С учётом регистра"), this);
    matchCase_->setObjectName(QStringLiteral("CheckBox2"));
    wrapAround_ = new QCheckBox(QStringLiteral("Зациклить поиск"), this);
    wrapAround_->setObjectName(QStringLiteral("CheckBox3"));
    checks->addWidget(wholeWord_);
    checks->addWidget(matchCase_);
    checks->addWidget(wrapAround_);
    auto* direction = new QGroupBox(QStringLiteral("Направление"), this);
    direction->setObjectName(QStringLiteral("RadioGroup1"));
    auto* directionLayout = new QVBoxLayout(direction);
    // Radio buttons with the same parent exclude each other, so options() needs to read only
    // down_.
    up_ = new QRadioButton(QStringLiteral("Вверх"), direction);
    up_->setObjectName(QStringLiteral("RadioButton1"));
    down_ = new QRadioButton(QStringLiteral("Вниз"), direction);
    down_->setObjectName(QStringLiteral("RadioButton2"));
    down_->setChecked(true);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);
    optionsRow->addWidget(direction);

    buttons_ = new QVBoxLayout;
    body->addLayout(buttons_);
    auto* find = addButton(QStringLiteral("Найти далее"), QStringLiteral("Button1"));
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, [this] { findNext(); });

    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    outer->addWidget(status_);
}

QComboBox* FindDialogBase::addHistoryBox(const QString& label, const QString& objectName)
{
    // rowCount() is 1 even for an empty QGridLayout, so the search box lands in row 1 and a second
    // box in row 2.
    const int row = boxes_->rowCount();
    auto* box = new QComboBox(this);
    box->setObjectName(objectName);
    box->setEditable(true);
    // The history rule decides what goes into the list, not the Enter key.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(220);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(box);
    boxes_->addWidget(caption, row, 0);
    boxes_->addWidget(box, row, 1);
    return box;
}

QPushButton* FindDialogBase::addButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Push buttons in a QDialog are auto-default, and a focused one would take over the Enter key.
    // With this off, Enter stays with the button that is made the default explicitly.
    button->setAutoDefault(false);
    buttons_->addWidget(button);
    return button;
}

// Must come after the last addButton call of the subclass: the stretch added here pushes the
// buttons to the top, and a later button would end up below it and below the cancel button.
void FindDialogBase::finishButtons(const QString& contextMenuCaption)
{
    auto* cancelButton = addButton(QStringLiteral("Отмена"), QStringLiteral("CancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &FindDialogBase::cancel);
    buttons_->addStretch();

    auto* save = new QAction(contextMenuCaption, this);
    save->setObjectName(QStringLiteral("SaveHistoryAction"));
    // The virtual call is made when the action is triggered, so in the replace window it saves
    // both boxes.
    connect(save, &QAction::triggered, this, [this] { saveHistories(); });
    addAction(save);
    // With this policy the context menu is made of the widget's own actions, which is why the
    // action is also passed to addAction.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void FindDialogBase::saveHistory(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    // Taken before the list is rebuilt, because clear() and setCurrentIndex() change the edit
    // field. Writing it back last keeps what the user typed.
    const QString text = box->currentText();
    // The qualifier is needed: the plain name would find this class's one-argument member and not
    // the free function that computes the new list.
    const QStringList updated = scribe::saveHistory(items, text);
    box->clear();
    box->addItems(updated);
    box->setCurrentIndex(0);
    box->setEditText(text);
}

void FindDialogBase::saveHistories() { saveHistory(searchBox_); }

FindOptions FindDialogBase::options() const
{
    FindOptions o;
    o.wholeWord = wholeWord_->isChecked();
    o.matchCase = matchCase_->isChecked();
    o.wrapAround = wrapAround_->isChecked();
    o.down = down_->isChecked();
    return o;
}

QString FindDialogBase::statusText() const { return status_->currentMessage(); }

// No timeout is given, so a count stays visible until another text replaces it or an empty one
// clears it.
void FindDialogBase::setStatusText(const QString& text)
{
    if (text.isEmpty())
        status_->clearMessage();
    else
        status_->showMessage(text);
}

QString FindDialogBase::searchText() const { return searchBox_->currentText(); }

bool FindDialogBase::findNext()
{
    saveHistories();
    setStatusText(QString());
    // By now the history is saved and the old status text is gone, so without a document only the
    // search itself is skipped.
    if (!document_)
        return false;
    const FindOptions o = options();
    const QString text = document_->documentText();
    // The direction is used twice: searchCaret needs it to turn the selection into a single
    // starting offset, and the search reads it from the options.
    const FindMatch m = scribe::findNext(text, searchCaret(document_->documentSelection(), o.down), searchText(), o);
    if (!m.found) {
        showMessage(QString::fromUtf16(kNotFoundMessage));
        return false;
    }
    // The offsets belong to the text read above, so the document must not change between that read
    // and this call.
    document_->selectInDocument({ m.start, m.length });
    return true;
}

// close() hides the window without deleting it, as nothing here sets WA_DeleteOnClose. The boxes
// and options keep their contents, and findNext can still be called.
void FindDialogBase::cancel()
{
    setStatusText(QString());
    close();
}

TFind::TFind(QWidget* parent)
    : FindDialogBase(QStringLiteral("Найти"), parent)
{
    setObjectName(QStringLiteral("TFind"));
    auto* count = addButton(QStringLiteral("Подсчитать"), QStringLiteral("Button2"));
    connect(count, &QPushButton::clicked, this, [this] { countMatches(); });
    finishButtons(QStringLiteral("Save value"));
}

qsizetype TFind::countMatches()
{
    saveHistories();
    // Without a document the status bar keeps its former text, so a returned 0 does not by itself
    // mean that a search found nothing.
    if (!document())
        return 0;
    const qsizetype n = scribe::countMatches(document()->documentText(), searchText(), options());
    setStatusText(countStatus(n));
    return n;
}

TReplace::TReplace(QWidget* parent)
    : FindDialogBase(QStringLiteral("Заменить"), parent)
{
    setObjectName(QStringLiteral("TReplace"));
    // The saveHistories override uses this pointer, so histories must not be saved before this
    // line has run.
    replaceBox_ = addHistoryBox(QStringLiteral("Заменить на"), QStringLiteral("ComboBox2"));
    auto* replace = addButton(QStringLiteral("Заменить"), QStringLiteral("Button2"));
    connect(replace, &QPushButton::clicked, this, &TReplace::replaceSelection);
    auto* all = addButton(QStringLiteral("Заменить все"), QStringLiteral("Button3"));
    connect(all, &QPushButton::clicked, this, [this] { replaceAll(); });
    finishButtons(QStringLiteral("Save values"));
}

QString TReplace::replacementText() const { return replaceBox_->currentText(); }

void TReplace::saveHistories()
{
    FindDialogBase::saveHistories();
    saveHistory(replaceBox_);
}

void TReplace::replaceSelection()
{
    saveHistories();
    setStatusText(QString());
    if (!document())
        return;
    // The selection is not compared with the search text, and no search follows; going on to the
    // next match takes a separate findNext.
    document()->applyToDocument(
        scribe::replaceSelection(document()->documentText(), document()->documentSelection(), replacementText()));
}

qsizetype TReplace::replaceAll()
{
    saveHistories();
    if (!document())
        return 0;
    qsizetype count = 0;
    // All replacements come back as one edit, which makes them a single undo step, and count
    // receives their number. The edit is handed to the document even when that number is 0.
    const DocumentEdit edit = replaceAllEdit(document()->documentText(), document()->documentSelection(), searchText(),
        replacementText(), options(), &count);
    document()->applyToDocument(edit);
    setStatusText(replacedStatus(count));
    return count;
}

} // namespace scribe

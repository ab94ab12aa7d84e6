/*
 * Builds the clean-up window and ties its controls to marks owned by the caller. Grid clicks,
 * class buttons and check boxes alter the marks and then call changed to repaint the grid, while
 * syncChecks carries state the other way, from the marks to the check boxes. The removal buttons
 * compute an edit from the document's current text and selection and apply it; until
 * setDocumentAccess supplies a document they do nothing.
 */
#include "TSymbols.h"

#include "DocumentAccess.h"
#include "SymbolGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace scribe {

// marks must outlive the window and may not be null, because the handlers dereference it on every
// use.
TSymbols::TSymbols(SymbolMarks* marks, QWidget* parent)
    : QDialog(parent)
    , marks_(marks)
{
    setObjectName(QStringLiteral("TSymbols"));
    setWindowTitle(QStringLiteral("Очистка текста"));
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    // Binds the window to the size its layout asks for, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    grid_ = new SymbolGrid(marks_, this);
    body->addWidget(grid_, 0, Qt::AlignTop);
    connect(grid_, &SymbolGrid::cellClicked, this, [this](int code) {
        marks_->toggle(code);
        changed();
    });

    auto* side = new QVBoxLayout;
    body->addLayout(side);
    auto* classes = new QGridLayout;
    side->addLayout(classes);
    addClassButton(classes, 0, 0, QStringLiteral("Латиница"), QStringLiteral("Button1"), &SymbolMarks::markLatin);
    addClassButton(
        classes, 0, 1, QStringLiteral("Большие"), QStringLiteral("Button2"), &SymbolMarks::markLatinCapitals);
    addClassButton(classes, 0, 2, QStringLiteral("Малые"), QStringLiteral("Button3"), &SymbolMarks::markLatinSmall);
    addClassButton(classes, 1, 0, QStringLiteral("Кириллица"), QStringLiteral("Button4"), &SymbolMarks::markCyrillic);
    addClassButton(
        classes, 1, 1, QStringLiteral("Большие"), QStringLiteral("Button5"), &SymbolMarks::markCyrillicCapitals);
    addClassButton(classes, 1, 2, QStringLiteral("Малые"), QStringLiteral("Button6"), &SymbolMarks::markCyrillicSmall);
    addClassButton(classes, 2, 0, QStringLiteral("Цифры"), QStringLiteral("Button7"), &SymbolMarks::markDigits);
    addClassButton(classes, 2, 1, QStringLiteral("Знаки"), QStringLiteral("Button8"), &SymbolMarks::markSigns);
    addClassButton(classes, 2, 2, QStringLiteral("Пробел"), QStringLiteral("Button9"), &SymbolMarks::markSpace);

    // set is a SymbolMarks member function wrapped in std::function, so its first argument is the
    // object to call it on. It is moved into the connection because the parameter ends with this
    // call.
    auto addCheck = [&](const QString& caption, const QString& name, std::function<void(SymbolMarks&, bool)> set) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        side->addWidget(box);
        // toggled also fires when code calls setChecked, not only on a user's click, which is why
        // syncChecks has to block it.
        connect(box, &QCheckBox::toggled, this, [this, set = std::move(set)](bool on) {
            set(*marks_, on);
            changed();
        });
        return box;
    };
    tab_ = addCheck(QStringLiteral("Табуляция"), QStringLiteral("CheckBox1"), &SymbolMarks::setTab);
    carriageReturn_
        = addCheck(QStringLiteral("Возврат каретки"), QStringLiteral("CheckBox2"), &SymbolMarks::setCarriageReturn);
    lineFeed_ = addCheck(QStringLiteral("Перевод строки"), QStringLiteral("CheckBox3"), &SymbolMarks::setLineFeed);

    auto addAction = [&](const QString& caption, const QString& name, auto slot) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // Push buttons in a QDialog are auto-default; with that off, Enter does not press one by
        // accident.
        button->setAutoDefault(false);
        side->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
    };
    // The marks are cleared first, since syncChecks reads the new box states from them.
    addAction(QStringLiteral("Очистить выделение"), QStringLiteral("Button10"), [this] {
        marks_->clear();
        syncChecks();
        changed();
    });
    addAction(QStringLiteral("Удалить выделенные символы"), QStringLiteral("Button11"), [this] { removeMarked(); });
    addAction(QStringLiteral("Удалить невыделенные символы"), QStringLiteral("Button12"), [this] { removeUnmarked(); });
    side->addStretch();

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i)
        status->addWidget(new QLabel(status), 1);
    outer->addWidget(status);
}

// All nine class buttons share this path: the click handler owns its copy of mark and applies it
// to the caller's marks, then repaints.
void TSymbols::addClassButton(QGridLayout* layout, int row, int column, const QString& caption,
    const QString& objectName, std::function<void(SymbolMarks&)> mark)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    layout->addWidget(button, row, column);
    connect(button, &QPushButton::clicked, this, [this, mark = std::move(mark)] {
        mark(*marks_);
        changed();
    });
}

void TSymbols::syncChecks()
{
    // Without the blockers each setChecked that changes a box would emit toggled and write the
    // state straight back into the marks. They release the signals at the end of the scope.
    const QSignalBlocker a(tab_), b(carriageReturn_), c(lineFeed_);
    tab_->setChecked(marks_->tab());
    carriageReturn_->setChecked(marks_->carriageReturn());
    lineFeed_->setChecked(marks_->lineFeed());
}

// The marks live outside the window and may have changed while it was hidden, so the boxes are
// refreshed on each show.
void TSymbols::showEvent(QShowEvent* event)
{
    syncChecks();
    QDialog::showEvent(event);
}

void TSymbols::changed() { grid_->update(); }

void TSymbols::removeMarked()
{
    if (document_)
        document_->applyToDocument(
            removeMarkedCharacters(document_->documentText(), document_->documentSelection(), *marks_));
}

// Here the marks say what to keep: with Cyrillic marked, a selected "Дом house 12" becomes "Дом".
void TSymbols::removeUnmarked()
{
    if (document_)
        document_->applyToDocument(
            removeUnmarkedCharacters(document_->documentText(), document_->documentSelection(), *marks_));
}

} // namespace scribe

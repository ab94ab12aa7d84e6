#pragma once

// "Очистка текста": marks characters by class or one by one in the grid and removes the marked
// or the unmarked ones from the selection or the whole document. The marks belong to the caller
// (the editor keeps them for the whole run), so they survive closing the window.

#include "SymbolMarks.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGridLayout;

namespace scribe {

class DocumentAccess;
class SymbolGrid;

class TSymbols : public QDialog {
    Q_OBJECT
public:
    TSymbols(SymbolMarks* marks, QWidget* parent = nullptr);
    void setDocumentAccess(DocumentAccess* document) { document_ = document; }
    SymbolGrid* grid() const { return grid_; }

    void removeMarked(); // "Удалить выделенные символы"
    void removeUnmarked(); // "Удалить невыделенные символы"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addClassButton(QGridLayout* layout, int row, int column, const QString& caption, const QString& objectName,
        std::function<void(SymbolMarks&)> mark);
    void syncChecks();
    void changed();

    SymbolMarks* marks_;
    DocumentAccess* document_ = nullptr;
    SymbolGrid* grid_;
    QCheckBox* tab_;
    QCheckBox* carriageReturn_;
    QCheckBox* lineFeed_;
};

} // namespace scribe

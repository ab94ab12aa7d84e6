#pragma once

// The declension window: every form of a word or short phrase by case and gender or number, and
// of a verb by tense, number and person. A click on a cell copies it.

#include "declension_tables.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QVR_Word_Info;

class TPadezhi : public QWidget {
    Q_OBJECT
public:
    // morphology must outlive the window.
    explicit TPadezhi(const QVR_Word_Info& morphology, QWidget* parent = nullptr);

    QLineEdit* edit1() const { return Edit1; }
    const qvr::analysis::DeclensionTables& tables() const { return tables_; }

public slots:
    void Button1Click();
    void StringGrid1Click();
    void StringGrid2Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* makeGrid(const QString& name, int rows, int columns, int fixedColumns);
    void showTables();
    void copyCell(QTableWidget* grid);
    void FormResize();

    const QVR_Word_Info& morphology_;
    qvr::analysis::DeclensionTables tables_;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    bool centred_ = false;
};

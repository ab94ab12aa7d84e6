#pragma once

// The morphology view: every word of the analysis text with its initial form, part of speech and
// grammatical description, as a table and as TAB-separated text. Words are looked up a batch per
// timer tick so that long texts never block the window.

#include "stat_grid.h"

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QTimer;
class QVR_Word_Info;

namespace qvr::analysis {
class StatGridModel;
}

class TEditor_Info : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kBatch = 20;

    // analysisText is the editor's shared analysis string, morphology its dictionary; both must
    // outlive the window.
    TEditor_Info(const QString& analysisText, const QVR_Word_Info& morphology, QWidget* parent = nullptr);
    ~TEditor_Info() override;

    const qvr::analysis::StatGrid& grid() const { return grid_; }
    bool listing() const;
    // Writes the lines of the text page in UTF-8 with a byte-order mark; false when the file
    // could not be written (the old file, if any, is then kept).
    bool saveListing(const QString& path) const;

public slots:
    void Begin1Click();
    void Timer1Timer();
    void N2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int textLineCount() const;

    const QString& analysisText_;
    const QVR_Word_Info& morphology_;
    qvr::analysis::StatGrid grid_;
    qvr::analysis::StatGridModel* model_ = nullptr;
    QStringList words_;
    int position_ = 0;
    bool busy_ = false;
    bool centred_ = false;

    QTabWidget* PageControl1 = nullptr;
    QTableView* StringGrid1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* panel0_ = nullptr;
    QLabel* panel1_ = nullptr;
    QTimer* Timer1 = nullptr;
};

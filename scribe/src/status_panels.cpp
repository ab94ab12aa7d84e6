#include "status_panels.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <numeric>

namespace qvr::scribe {

TStatusPanels::TStatusPanels(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    for (size_t i = 0; i < panels.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        label->setAlignment(i < 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        panels[i] = label;
    }
}

void TStatusPanels::setText(int panel, const QString& text)
{
    if (panel < 1 || panel > 7)
        return;
    const size_t i = size_t(panel - 1);
    if (panels[i]->text() == text)
        return;
    panels[i]->setText(text);
    // Room once made for a text stays until the window is resized, so that the panels do not
    // jump as the caret moves over characters of other codes.
    if (neededWidth(i) > placedNeeds[i])
        placePanels(false);
}

QString TStatusPanels::text(int panel) const
{
    return panel >= 1 && panel <= 7 ? panels[size_t(panel - 1)]->text() : QString();
}

QSize TStatusPanels::sizeHint() const
{
    return QSize(std::accumulate(Widths.begin(), Widths.end(), 0), fontMetrics().height() + 6);
}

QSize TStatusPanels::minimumSizeHint() const { return QSize(0, fontMetrics().height() + 6); }

void TStatusPanels::resizeEvent(QResizeEvent*) { placePanels(true); }

void TStatusPanels::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placePanels(true);
}

int TStatusPanels::neededWidth(size_t panel) const
{
    const QLabel* label = panels[panel];
    if (label->text().isEmpty())
        return 0;
    // The sunken frame on both sides, a little air, and the 2 pixels between panels.
    const int need = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() + 6 + 2;
    return std::min(need, Widths[panel]);
}

void TStatusPanels::placePanels(bool fresh)
{
    std::array<int, 7> widths;
    int total = 0, slack = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        placedNeeds[i] = fresh ? neededWidth(i) : std::max(placedNeeds[i], neededWidth(i));
        widths[i] = Widths[i];
        total += widths[i];
        slack += widths[i] - placedNeeds[i];
    }
    const int excess = total - width();
    if (excess > 0) {
        const int taken = std::min(excess, slack);
        int left = taken;
        // Each panel gives its share of the room taken, rounded up, never more than it has spare.
        for (size_t i = 0; i < panels.size() && slack > 0; ++i) {
            const int spare = Widths[i] - placedNeeds[i];
            const int cut = std::min({ left, spare, int(qint64(spare) * taken / slack + 1) });
            widths[i] -= cut;
            left -= cut;
        }
        total -= taken - left;
        if (total > width()) {
            const double scale = double(std::max(width(), 0)) / total;
            for (int& w : widths)
                w = int(w * scale);
        }
    }
    int x = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i]->setGeometry(x, 0, std::max(widths[i] - 2, 0), height());
        x += widths[i];
    }
}

} // namespace qvr::scribe

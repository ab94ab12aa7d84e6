#include "status_panels.h"

#include <QLabel>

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
    if (panel >= 1 && panel <= 7)
        panels[size_t(panel - 1)]->setText(text);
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

void TStatusPanels::resizeEvent(QResizeEvent*)
{
    const int total = std::accumulate(Widths.begin(), Widths.end(), 0);
    const double scale = width() < total ? double(width()) / total : 1.0;
    int x = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        const int w = int(Widths[i] * scale);
        panels[i]->setGeometry(x, 0, w - 2, height());
        x += w;
    }
}

} // namespace qvr::scribe

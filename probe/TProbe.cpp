/*
 * Sets the fixed starting size, title and object name of a bare window.
 */
#include "TProbe.h"

TProbe::TProbe(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Probe"));
    setWindowTitle(QStringLiteral("Анализатор текста"));
    resize(ClientWidth, ClientHeight);
}

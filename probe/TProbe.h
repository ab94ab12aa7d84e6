#pragma once

#include <QWidget>

// The text analyzer's window: empty for now, a place for the analyzer to grow into.
class TProbe : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 635;
    static constexpr int ClientHeight = 299;

    explicit TProbe(QWidget* parent = nullptr);
};

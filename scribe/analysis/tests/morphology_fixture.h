#pragma once

// The sample morphology of data/, optionally with one more noun, built in a temporary directory
// so the data files stay as they are.

#include "QVR_Word_Info.h"

#include <QString>
#include <QTemporaryDir>

class MorphologyFixture {
public:
    // extraStem: an upper-case masculine inanimate noun stem to add (declined like СТОЛ), or empty.
    explicit MorphologyFixture(const QString& extraStem = {});

    bool ok() const { return ok_; }
    const QVR_Word_Info& info() const { return info_; }
    QString directory() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QVR_Word_Info info_;
    bool ok_ = false;
};

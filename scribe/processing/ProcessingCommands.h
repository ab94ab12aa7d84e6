#pragma once

// The menu "Обработка" as a table: each item keeps its handler name and caption, says how its
// input is taken and its result given back, and points at the work it does.

#include "InitialFormLookup.h"
#include "WorkText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace scribe {

enum class CommandKind {
    // The scope's text replaced by a function of it; no work control.
    Direct,
    // Prepare Params, a new list of lines, Post Params (final CR LF of a whole document dropped).
    Rebuild,
    // Prepare Params, every line rewritten in place, Post Params.
    InPlace,
    // Opens a window ("Очистка"); nothing to run on the text here.
    ShowWindow,
};

struct ProcessingContext {
    // "Все слова в исходную форму" keeps every word when there is no dictionary.
    InitialFormLookup* morphology = nullptr;
};

struct ProcessingCommand {
    const char* handler; // N87Click
    const char16_t* submenu; // "Сортировка", or empty for an item of "Обработка" itself
    const char16_t* caption; // "По алфавиту"
    CommandKind kind;
    QString (*direct)(const QString& text);
    QStringList (*rebuild)(const QString& work, const ProcessingContext& context);
    QString (*inPlace)(QStringView line);
};

// In menu order.
const QList<ProcessingCommand>& processingCommands();

// By handler name ("N87Click") or by caption ("По алфавиту"); null when there is none.
const ProcessingCommand* findProcessingCommand(QStringView handlerOrCaption);

// Runs the command over the selection, or over the whole document when nothing is selected.
// A ShowWindow command changes nothing.
DocumentEdit runProcessingCommand(const ProcessingCommand& command, const QString& document, Selection selection,
    const ProcessingContext& context = {});

} // namespace scribe

#pragma once

// The menu "Обработка" built from the command table, and running a command on a document.

#include "ProcessingCommands.h"

#include <functional>

class QMenu;

namespace scribe {

class DocumentAccess;

// Adds every command in table order, its sub-menu ("Разбивка", "Регистр", ...) made on first use.
// Each action is named after its menu item (N87 for the handler N87Click) and calls trigger.
void fillProcessingMenu(QMenu* menu, const std::function<void(const ProcessingCommand&)>& trigger);

// Runs the command over the document's selection (or whole text) and applies the result as one
// undoable step. A ShowWindow command does nothing here: its window is the caller's.
void runProcessingCommand(
    DocumentAccess& document, const ProcessingCommand& command, const ProcessingContext& context = {});

} // namespace scribe

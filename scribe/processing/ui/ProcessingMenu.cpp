/*
 * Turns the command table into menu actions that hand their command to a callback, and runs a
 * command by passing a document's text and selection through it and applying the resulting edit.
 */
#include "ProcessingMenu.h"

#include "DocumentAccess.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace scribe {

void fillProcessingMenu(QMenu* menu, const std::function<void(const ProcessingCommand&)>& trigger)
{
    QHash<QString, QMenu*> submenus;
    for (const ProcessingCommand& command : processingCommands()) {
        QMenu* target = menu;
        const QString submenu = QString::fromUtf16(command.submenu);
        if (!submenu.isEmpty()) {
            // A new caption inserts a null pointer, filled through this reference, so later
            // commands with that caption share the sub-menu.
            QMenu*& sub = submenus[submenu];
            if (!sub)
                sub = menu->addMenu(submenu);
            target = sub;
        }
        QAction* action = target->addAction(QString::fromUtf16(command.caption));
        QString name = QString::fromLatin1(command.handler);
        name.chop(5); // "Click"
        action->setObjectName(name);
        // Only the address is kept, so the table entry must outlive the action.
        const ProcessingCommand* c = &command;
        QObject::connect(action, &QAction::triggered, menu, [trigger, c] { trigger(*c); });
    }
}

void runProcessingCommand(DocumentAccess& document, const ProcessingCommand& command, const ProcessingContext& context)
{
    if (command.kind == CommandKind::ShowWindow)
        return;
    document.applyToDocument(
        runProcessingCommand(command, document.documentText(), document.documentSelection(), context));
}

} // namespace scribe

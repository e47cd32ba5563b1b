// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkRefresh.h"

#include "links/RegistryTarget.h"
#include "links/TextLoader.h"
#include "store/Failure.h"

namespace zorbelt {

namespace {

// Waits for a started command to end. Each taskFinished may wait a short slice and, in the host's
// launcher, lets the window repaint meanwhile (events other than the user's): so while a command
// runs, timers and the disk watch's reports may be delivered (the window holds the latter back
// until the command's operation is over), but no click or key reaches a command of the window.
void waitForTask(CommandLauncher& launcher, TaskId task)
{
    while (!launcher.taskFinished(task)) {
    }
}

void runAndLoad(const CommandLine& command, const LinkRequest& request, LinkValue& value,
                LinkServices& services)
{
    const TaskId task = services.launcher.launch(command);
    waitForTask(services.launcher, task);
    const QString failed = services.launcher.taskFailure(task);
    // What the command did print is shown too: a failing command's output often says why.
    loadTextFile(captureFile(services.programDirectory), request.lvap, value, services);
    value.failure = failed;
}

} // namespace

void resolveLink(const LinkRequest& request, LinkValue& value, LinkServices& services)
{
    if (request.target.isEmpty())
        return;
    value.clear();
    try {
        switch (request.kind) {
        case EntryKind::FileLink:
            loadTextFile(request.target, request.lvap, value, services);
            break;
        case EntryKind::EXELink:
            runAndLoad(dosLinkCommand(request.target, services.programDirectory), request, value,
                       services);
            break;
        case EntryKind::RegistryLink: {
            const RegistryTarget parts = splitRegistryTarget(request.target);
            value.text = services.settings.getSetting(parts.application, parts.section, parts.key);
            break;
        }
        case EntryKind::PortLink:
            runAndLoad(portLinkCommand(request.target, services.programDirectory), request, value,
                       services);
            break;
        case EntryKind::DeviceLink:
        case EntryKind::ValueNode:
        case EntryKind::Branch:
            break;
        }
    } catch (const Failure& failure) {
        // No message box: the value box keeps what it held at that moment, and says why below.
        value.failure = failure.description();
    }
}

} // namespace zorbelt

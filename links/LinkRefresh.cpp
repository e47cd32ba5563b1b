// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkRefresh.h"

#include "links/RegistryTarget.h"
#include "links/TextLoader.h"
#include "store/Failure.h"

namespace zorbelt {

namespace {

void runAndLoad(const CommandLine& command, const LinkRequest& request, LinkValue& value,
                LinkServices& services)
{
    const TaskId task = services.launcher.launch(command);
    while (!services.launcher.taskFinished(task)) {
    }
    loadTextFile(captureFile(services.programDirectory), request.lvap, value, services);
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
    } catch (const Failure&) {
        // A refresh fails silently; the value box keeps what it held at that moment.
    }
}

} // namespace zorbelt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkRefresh.h"

#include "links/CommandRun.h"
#include "links/RegistryTarget.h"
#include "links/TextLoader.h"
#include "store/Failure.h"

namespace zorbelt {

namespace {

// A run to its end, for a caller that can wait (the window runs it beside itself instead).
void runToEnd(const LinkRequest& request, LinkValue& value, LinkServices& services)
{
    CommandRun run(request, services);
    run.wait();
    value = run.value();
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
        case EntryKind::PortLink:
            runToEnd(request, value, services);
            break;
        case EntryKind::RegistryLink: {
            const RegistryTarget parts = splitRegistryTarget(request.target);
            value.text = services.settings.getSetting(parts.application, parts.section, parts.key);
            break;
        }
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

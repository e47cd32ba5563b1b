// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the registry-target split: any target either fails cleanly or gives three
// parts that each stand in the target.
#include "links/RegistryTarget.h"
#include "store/CodePage.h"
#include "store/Failure.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString target = zorbelt::decodeCodePage(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const zorbelt::RegistryTarget parts = zorbelt::splitRegistryTarget(target);
        for (const QString* part : {&parts.application, &parts.section, &parts.key}) {
            if (!target.contains(*part))
                std::abort();
        }
    } catch (const zorbelt::Failure&) {
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Descriptor.h"

#include "store/Failure.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

namespace zorbelt {

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        closeDescriptor(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            closeDescriptor(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

} // namespace zorbelt

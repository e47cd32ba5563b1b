// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

namespace bench {

/// A loopback address that answers nothing (every TCP port dropped by an nftables rule) for the
/// life of the object; root only.
class SilentHost
{
public:
    static constexpr const char* kAddress = "127.0.0.9";

    explicit SilentHost(const QString& table) : m_table(table)
    {
        m_made = ::geteuid() == 0 && nft({"add", "table", "inet", table});
        if (!m_made)
            return;
        nft({"add", "chain", "inet", table, "input", "{ type filter hook input priority 0; }"});
        nft({"add", "rule", "inet", table, "input", "ip", "daddr", kAddress, "tcp", "dport",
             "1-65535", "drop"});
    }
    ~SilentHost()
    {
        if (m_made)
            nft({"delete", "table", "inet", m_table});
    }
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;

    bool made() const { return m_made; }

private:
    static bool nft(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("nft", arguments);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }

    QString m_table;
    bool m_made = false;
};

} // namespace bench

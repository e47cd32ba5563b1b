#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the drives people carry and share, then runs tst_drives on them:
#  - an exFAT stick: an image on a loop device, mounted with exfat-fuse;
#  - a network folder seen from two machines: two sshfs mounts of one folder, served by a private
#    sshd on a loopback port;
#  - a sync engine: two Syncthing instances keeping two folders in sync over loopback only.
# Each is made only where its tools are installed and the host allows it (root, loop devices,
# FUSE); otherwise tst_drives skips its tests with the reason given here. Everything made is
# unmounted, detached and stopped on the way out.
# Usage: drives.sh BIN_FOLDER
set -uo pipefail
bin="$1"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: not root; loop devices, FUSE mounts and a private sshd need it"
    exit 77
fi

work="$(mktemp -d /tmp/zorbelt-drives.XXXXXX)"
mounts=()
loops=()
pids=()
netns=""
cleanup() {
    for m in "${mounts[@]}"; do
        fusermount3 -u "$m" 2>/dev/null || fusermount -u "$m" 2>/dev/null || umount -l "$m" 2>/dev/null
    done
    for l in "${loops[@]}"; do losetup -d "$l" 2>/dev/null; done
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    [ -n "$netns" ] && ip netns delete "$netns" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

have() { command -v "$1" >/dev/null 2>&1; }

# A free TCP port on loopback.
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

wait_for() { # seconds, then a command that succeeds once the thing is there
    local limit=$(($1 * 10))
    shift
    for _ in $(seq "$limit"); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# --- exFAT stick -------------------------------------------------------------------------------
make_stick() {
    for tool in mkfs.exfat mount.exfat-fuse losetup; do
        have "$tool" || { echo "$tool is not installed (exfatprogs, exfat-fuse)"; return 1; }
    done
    [ -e /dev/fuse ] || { echo "no /dev/fuse"; return 1; }
    truncate -s 64M "$work/stick.img"
    mkfs.exfat "$work/stick.img" >/dev/null 2>&1 || { echo "mkfs.exfat failed"; return 1; }
    local loop
    loop="$(losetup -f --show "$work/stick.img" 2>/dev/null)" || { echo "no loop device"; return 1; }
    loops+=("$loop")
    mkdir -p "$work/stick"
    mount.exfat-fuse "$loop" "$work/stick" >/dev/null 2>&1 || { echo "mount.exfat-fuse failed"; return 1; }
    mounts+=("$work/stick")
    mkdir -p "$work/stick/prog/Database"
    echo "$work/stick/prog"
}

# --- a network folder from two machines ---------------------------------------------------------
make_network_folder() {
    for tool in sshfs ssh-keygen /usr/sbin/sshd; do
        have "$tool" || { echo "$tool is not installed (sshfs, openssh-server)"; return 1; }
    done
    [ -e /dev/fuse ] || { echo "no /dev/fuse"; return 1; }
    local port
    port="$(free_port)"
    ssh-keygen -q -t ed25519 -N '' -f "$work/host_key" || return 1
    ssh-keygen -q -t ed25519 -N '' -f "$work/user_key" || return 1
    cat >"$work/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $work/host_key
AuthorizedKeysFile $work/user_key.pub
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
PidFile $work/sshd.pid
EOF
    mkdir -p /run/sshd "$work/share/prog/Database"
    /usr/sbin/sshd -f "$work/sshd_config" -D -e 2>"$work/sshd.log" &
    pids+=($!)
    wait_for 10 python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" ||
        { echo "the private sshd did not start"; return 1; }
    # Two machines: each its own mount, with sshfs's own caches as a user would have them, but
    # attributes read afresh, so a test does not depend on a cache's timeout.
    for side in A B; do
        mkdir -p "$work/machine$side"
        sshfs -p "$port" \
            -o IdentityFile="$work/user_key",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null \
            -o BatchMode=yes,dir_cache=no \
            "root@127.0.0.1:$work/share" "$work/machine$side" 2>>"$work/sshfs.log" ||
            { echo "sshfs could not mount: $(tail -n 1 "$work/sshfs.log")"; return 1; }
        mounts+=("$work/machine$side")
    done
    echo "$work/machineA/prog:$work/machineB/prog"
}

# --- a sync engine ------------------------------------------------------------------------------
syncthing_config() { # home, own id, other id, listen port, other port, gui port, folder
    cat >"$1/config.xml" <<EOF
<configuration version="36">
    <folder id="zorbelt" label="zorbelt" path="$7" type="sendreceive" rescanIntervalS="5" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="$2" introducedBy=""></device>
        <device id="$3" introducedBy=""></device>
        <minDiskFree unit="%">0</minDiskFree>
        <copiers>0</copiers>
        <pullerMaxPendingKiB>0</pullerMaxPendingKiB>
        <hashers>0</hashers>
        <order>random</order>
        <ignoreDelete>false</ignoreDelete>
        <maxConflicts>10</maxConflicts>
        <paused>false</paused>
        <markerName>.stfolder</markerName>
        <modTimeWindowS>0</modTimeWindowS>
        <maxConcurrentWrites>2</maxConcurrentWrites>
        <disableFsync>false</disableFsync>
        <caseSensitiveFS>false</caseSensitiveFS>
    </folder>
    <device id="$2" name="self" compression="metadata" introducer="false" skipIntroductionRemovals="false" introducedBy="">
        <address>tcp://127.0.0.1:$4</address>
        <paused>false</paused>
    </device>
    <device id="$3" name="other" compression="metadata" introducer="false" skipIntroductionRemovals="false" introducedBy="">
        <address>tcp://127.0.0.1:$5</address>
        <paused>false</paused>
    </device>
    <gui enabled="true" tls="false" debugging="false">
        <address>127.0.0.1:$6</address>
        <apikey>zorbelt-test-$RANDOM$RANDOM</apikey>
        <theme>default</theme>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:$4</listenAddress>
        <globalAnnounceServer></globalAnnounceServer>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <urAccepted>-1</urAccepted>
        <urSeen>3</urSeen>
        <urURL></urURL>
        <urInitialDelayS>86400</urInitialDelayS>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <upgradeToPreReleases>false</upgradeToPreReleases>
        <releasesURL></releasesURL>
        <crashReportingEnabled>false</crashReportingEnabled>
        <crashReportingURL></crashReportingURL>
        <stunServer></stunServer>
        <stunKeepaliveStartS>0</stunKeepaliveStartS>
        <stunKeepaliveMinS>0</stunKeepaliveMinS>
        <announceLANAddresses>false</announceLANAddresses>
        <startBrowser>false</startBrowser>
        <setLowPriority>false</setLowPriority>
    </options>
</configuration>
EOF
}

make_sync_pair() {
    have syncthing || { echo "syncthing is not installed"; return 1; }
    local run=()
    # Where the host allows it, the engines run in a network namespace of their own that has
    # nothing but loopback: whatever they were configured to do, nothing can leave the machine.
    if have ip && ip netns add "zorbelt-sync-$$" 2>/dev/null; then
        netns="zorbelt-sync-$$"
        ip -n "$netns" link set lo up
        run=(ip netns exec "$netns")
    fi
    local ida idb pa pb ga gb
    ida="$(syncthing generate --home "$work/st-a" --no-default-folder --skip-port-probing 2>&1 | sed -n 's/.*Device ID: //p')"
    idb="$(syncthing generate --home "$work/st-b" --no-default-folder --skip-port-probing 2>&1 | sed -n 's/.*Device ID: //p')"
    [ -n "$ida" ] && [ -n "$idb" ] || { echo "syncthing generate gave no device ID"; return 1; }
    pa="$(free_port)"; pb="$(free_port)"; ga="$(free_port)"; gb="$(free_port)"
    mkdir -p "$work/sync-a/prog/Database" "$work/sync-b/prog/Database"
    syncthing_config "$work/st-a" "$ida" "$idb" "$pa" "$pb" "$ga" "$work/sync-a/prog/Database"
    syncthing_config "$work/st-b" "$idb" "$ida" "$pb" "$pa" "$gb" "$work/sync-b/prog/Database"
    for side in a b; do
        STNOUPGRADE=1 "${run[@]}" syncthing serve --home "$work/st-$side" --no-browser \
            --no-restart --no-upgrade >"$work/st-$side.log" 2>&1 &
        pids+=($!)
    done
    # In sync once a file made on one side shows on the other.
    printf 'probe\r\n' >"$work/sync-a/prog/Database/probe.Node"
    wait_for 60 test -e "$work/sync-b/prog/Database/probe.Node" ||
        { echo "the two Syncthing instances did not sync within 60 s"; return 1; }
    rm -f "$work/sync-a/prog/Database/probe.Node"
    wait_for 30 test ! -e "$work/sync-b/prog/Database/probe.Node" ||
        { echo "a removal did not cross within 30 s"; return 1; }
    echo "$work/sync-a/prog:$work/sync-b/prog"
}

export_drive() { # variable name, maker; run in this shell, so cleanup knows what it made
    if "$2" >"$work/$1.out"; then
        export "$1=$(tail -n 1 "$work/$1.out")"
    else
        export "${1}_SKIP=$(tail -n 1 "$work/$1.out")"
        echo "$1 not made: $(tail -n 1 "$work/$1.out")"
    fi
}
export_drive ZORBELT_STICK make_stick
export_drive ZORBELT_NETWORK make_network_folder
export_drive ZORBELT_SYNC make_sync_pair

"$bin/tst_drives"

#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Vendrel needs.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config git ca-certificates openssl
          libpugixml-dev libplist-dev libcurl4-openssl-dev libssl-dev
          libcpp-httplib-dev libcli11-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev psmisc procps ccache
          qt6-base-dev qt6-svg-dev qt6-image-formats-plugins xvfb xauth fonts-dejavu-core
           fonts-wqy-microhei qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools sqlite3
          libsqlite3-dev)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # Quiet: one line here, apt's own output only when it fails.
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  log=$(mktemp)
  if ! { $sudo apt-get update -qq && \
         $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi

# The tests of the root daemon need a caller who administers the host but is not root: the
# daemon authorises its callers by uid, and a fresh Debian machine has no such account. This one
# exists only for those tests (a process of the tests drops to its uid); nobody uses it:
# it has no home on the host, its shell is nologin and its password is locked, so it can neither
# log in nor get root through sudo (which asks for that password). It is a member of the group
# the platform layer takes for the administrators' (platform/users_linux.cpp: the first of
# "admin", "sudo", "wheel" that exists; "sudo" on Debian).
admin_account=vendrel-admin
admin_group=""
for g in admin sudo wheel; do
  if getent group "$g" >/dev/null; then admin_group=$g; break; fi
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ -z "$admin_group" ]; then
  $sudo groupadd --system sudo
  admin_group=sudo
fi
if ! getent passwd "$admin_account" >/dev/null; then
  echo "Adding the test account $admin_account (member of $admin_group, cannot log in)"
  $sudo useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
      --groups "$admin_group" "$admin_account"
  $sudo passwd --lock "$admin_account" >/dev/null
elif ! id -nG "$admin_account" | tr ' ' '\n' | grep -qx "$admin_group"; then
  $sudo usermod --append --groups "$admin_group" "$admin_account"
fi

#!/usr/bin/env bash
# The main job: builds Vendrel, builds the demo macOS volume and shows Vendrel at work on it.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { printf '\n==> %s\n' "$*"; }

step "Installing the Debian packages the build needs"
scripts/install-deps.sh

step "Building Vendrel (build/, Release)"
scripts/build.sh build Vendrel vendrel-demo-volume vendrel-server vendrel_bundle vendrel-launchd \
    vendrel-tccutil vendrel-security vendrel-screenshots

step "Building the demo volume in ./demo-volume"
rm -rf ./demo-volume
build/tools/demo/vendrel-demo-volume ./demo-volume
export VENDREL_ROOT="$PWD/demo-volume" VENDREL_HOME=/Users/demo

step "Starting the maker's server stand-in on 127.0.0.1 (serving tools/demo/server)"
# Malware list, update information and removal database files come from tools/demo/server;
# the uninstall reports and reviews Vendrel posts are appended to ./demo-server-posts.log.
source scripts/demo-services.sh
start_server build tools/demo/server ./demo-server-posts.log
echo "VENDREL_SERVER_URL=$VENDREL_SERVER_URL"

step "The installed applications and preference panes: Vendrel list"
build/Vendrel list

step "Installing Vendrel.app into the demo volume and starting the launchd stand-in"
# The stand-in may run the demo's package-installed launch daemon too.
install_app_and_launchd build --allow-label com.harrowgate.backup.daemon
vendrel_app="$VENDREL_ROOT/Applications/Vendrel.app/Contents/MacOS/Vendrel"

step "Installing the removal daemon as the application does at start: Vendrel install-helper"
VENDREL_AUTH=allow "$vendrel_app" install-helper

step "The removal daemon: Vendrel daemon-status"
"$vendrel_app" daemon-status

step "Is a newer Vendrel published? Vendrel check-update"
# Compares with the version of the Vendrel.app on the volume; without one it says so.
build/Vendrel check-update || true

step "Analysing one application of each difficulty: Vendrel analyze"
# Each analysis waits 2 seconds first, as the application does. Ashgrove Sync has a removal
# list on the server (255); Boom 2 is on the special-removal list (255).
for app in Pebblecourt "Larkspur Notes" "Thornfield Studio" "Ironbark Suite" "Boom 2" "Ashgrove Sync"; do
  "$vendrel_app" analyze "$app"
  echo
done
"$vendrel_app" analyze "Thornfield Studio" --files

step "What removing Ashgrove Sync would touch, from every remover: Vendrel plan \"Ashgrove Sync\""
"$vendrel_app" plan "Ashgrove Sync"

step "Removing Ashgrove Sync end to end, exactly as planned: Vendrel remove \"Ashgrove Sync\" --yes"
# The application stops it, moves the bundle and the items in the user's home to the user's
# Trash, and asks the daemon, which builds the same plan and removes the checked items outside
# the home as root (the served removal list's lines among them). Then it looks again.
"$vendrel_app" remove "Ashgrove Sync" --yes

step "The daemon's lines in the system log"
cat "$VENDREL_LOG_FILE"

step "The uninstall report the server received"
if [ -s ./demo-server-posts.log ]; then
  cat ./demo-server-posts.log
else
  echo "(none: Vendrel reports a removal only once the user allows it: Vendrel settings --report on)"
fi

step "The removals Vendrel recorded: Vendrel history"
"$vendrel_app" history

step "Putting back what the removal moved to the user's Trash: Vendrel restore --last"
"$vendrel_app" restore --last || true
"$vendrel_app" list | grep -F "Ashgrove Sync"

step "A package-installed application with a launch daemon: Vendrel plan \"Harrowgate Backup\""
# Its daemon's program lies in a support folder outside the bundle; a real program stands in
# for it, and the job is loaded and running before the removal.
harrowgated="$VENDREL_ROOT/Library/Application Support/Harrowgate/harrowgated"
install -m 0755 /bin/sleep "$harrowgated"
build/tools/launchd/vendrel-launchctl load /Library/LaunchDaemons/com.harrowgate.backup.daemon.plist
build/tools/launchd/vendrel-launchctl list
"$vendrel_app" plan "Harrowgate Backup"

step "Removing it: the daemon stops its job first, then job and program go as a pair, the packages' files go, their receipts last"
# The framework another maker's package also installed stays, and its receipt with it.
"$vendrel_app" remove "Harrowgate Backup" --yes
build/tools/launchd/vendrel-launchctl list
ls "$VENDREL_ROOT/private/var/db/receipts" | grep -iE "harrowgate|tallykit" || true
grep -F "MSG StopLaunchJobs" "$VENDREL_LOG_FILE" || true

step "Vendrel's window on the demo volume"
if [ -n "${DISPLAY:-}" ]; then
  # The installed application, as a user starts it; the story ends when its window closes.
  echo "The window is open; close it to end the demo."
  "$vendrel_app"
else
  # No display: the window runs under Xvfb, walks the three pages on "Marlowe Reader" and
  # saves a picture of each (scripts/screenshots.sh makes the same pictures from scratch).
  xvfb-run -a -s "-screen 0 1280x800x24" build/vendrel-screenshots docs/screenshots "Marlowe Reader"
  echo "The pictures are in docs/screenshots/ and in README.md."
fi

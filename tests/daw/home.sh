# shellcheck shell=bash
# Gives Ardour a home of its own, with both built formats in it, scanned, and removed at exit.

HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
unset "${!XDG_@}"
export HOME LD_LIBRARY_PATH=/usr/lib/ardour7

# Ardour believes a scan only of a file that is older than the scan.
mkdir -p "$HOME"/{.vst3,.lxvst,.config/ardour7}
cp -r dist/linux/Pellucidor.vst3 "$HOME/.vst3"
cp dist/linux/Pellucidor.so "$HOME/.lxvst"
find "$HOME" -exec touch -d '1 hour ago' {} +

# The window of a first start, and a backend that needs no sound card, for the graphical Ardour.
touch "$HOME/.config/ardour7/.a7"
cat >"$HOME/.config/ardour7/config" <<XML
<Ardour>
  <Config>
    <Option name="use-lxvst" value="1"/>
    <Option name="use-vst3" value="1"/>
    <Option name="plugin-path-lxvst" value="$HOME/.lxvst"/>
    <Option name="hide-dummy-backend" value="0"/>
  </Config>
</Ardour>
XML

/usr/lib/ardour7/ardour-vst3-scanner --quiet "$HOME/.vst3/Pellucidor.vst3"
/usr/lib/ardour7/ardour-vst-scanner --quiet "$HOME/.lxvst/Pellucidor.so"

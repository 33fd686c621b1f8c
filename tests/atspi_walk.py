# Lists the accessible tree of the running Tessaro as "role: name" lines, waiting for it to
# appear on the accessibility bus.
import sys
import time

import pyatspi


def walk(acc, depth, out):
    try:
        role = acc.getRoleName()
        name = acc.name
    except Exception:
        return
    out.append(("  " * depth) + f"{role}: {name!r}")
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


# The tree counts once two walks in a row find it the same: on a busy machine the first walk can
# meet the window while it is still being announced.
deadline = time.time() + 20
last = None
while time.time() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "tessaro" in (app.name or "").lower():
            out = []
            walk(app, 0, out)
            if any("push button" in line for line in out):
                if out == last:
                    print("\n".join(out))
                    sys.exit(0)
                last = out
    time.sleep(0.5)
print("Tessaro did not appear on the accessibility bus", file=sys.stderr)
sys.exit(1)

import pyatspi, sys
desktop = pyatspi.Registry.getDesktop(0)
found = False
def walk(acc, depth, out):
    try:
        role = acc.getRoleName(); name = acc.name
    except Exception:
        return
    out.append(("  " * depth) + f"{role}: {name!r}")
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            walk(c, depth + 1, out)
for app in desktop:
    if app is None: continue
    if 'tessaro' in (app.name or '').lower():
        found = True
        out = []
        walk(app, 0, out)
        print("\n".join(out))
print("found" if found else "not found", file=sys.stderr)

"""Checks of the stations a level script places: the bus can use every one from its route.

Every fuel point and the wash, service and tyre stations stand beside the route, and the three
maintenance stations come no later than the pick-up stop (a fresh level sends the bus there
before it has passengers). The game's content validator checks the same at load.
"""

import math

BESIDE_ROUTE = 12.0  # m from the route's line: the kerb of the widest road


def _dist_to_segment(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    den = dx * dx + dz * dz
    t = 0.0 if den < 1e-9 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / den))
    return math.hypot(p[0] - (ax + t * dx), p[1] - (az + t * dz))


def _nearest_index(route, p):
    return min(range(len(route)), key=lambda i: math.hypot(route[i][0] - p[0], route[i][1] - p[1]))


def check_stations(level, fail):
    route = [(r["x"], r["z"]) for r in level["routePoints"]]
    if len(route) < 2:
        return

    def beside(name, box):
        p = (box["x"], box["z"])
        d = min(_dist_to_segment(p, route[i - 1], route[i]) for i in range(1, len(route)))
        if d > BESIDE_ROUTE:
            fail("%s is %.1f m from the route" % (name, d))

    for i, s in enumerate(level["fuelStations"]):
        beside("fuelStations[%d]" % i, s)
    pick = _nearest_index(route, (level["pickUpStop"]["x"], level["pickUpStop"]["z"]))
    for name in ("washStation", "serviceStation", "tyreStation"):
        beside(name, level[name])
        if _nearest_index(route, (level[name]["x"], level[name]["z"])) > pick:
            fail("%s comes after the pick-up stop" % name)

"""Rules of the road and traffic for one level: a speed camera outside every zone and enough
cars for a living street grid (at least 40 in every city, more in the larger ones).

Called from gen_levels.py once a level's zones, groups and activators are laid out.
"""
import math

CAR_ROAD_METRES = 75.0  # one car per this much road of a group, before the floor below
MIN_CITY_CARS = 40
MAX_GROUP_CARS = 34


def road_length(road):
    pts = road["points"]
    return sum(math.hypot(pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]) for i in range(len(pts) - 1))


def outside_camera(builder, zones_s):
    """A camera on a straight stretch clear of every zone (and 25 m from its signs)."""
    L = builder.L
    for f in (0.2, 0.85, 0.1, 0.5, 0.7, 0.9, 0.3):
        s = builder.find_free(L * f, 3.0, reserve=False)
        if all(not (a - 25.0 <= s <= b + 25.0) for a, b in zones_s):
            return builder.across_box(s, 4.0)
    raise RuntimeError("%s: no room for a camera outside the speed zones" % builder.city["name"])


def scale_traffic(builder, groups):
    lengths = [sum(road_length(builder.roads[i]) for i in g["roads"]) for g in groups]
    for g, length in zip(groups, lengths):
        g["cars"] = max(6, min(MAX_GROUP_CARS, int(length / CAR_ROAD_METRES)))
    short = MIN_CITY_CARS - sum(g["cars"] for g in groups)
    k = 0
    while short > 0 and groups:
        groups[k % len(groups)]["cars"] += 1
        short -= 1
        k += 1


def extend(builder, level, zones_s):
    level["speedCameras"] = [outside_camera(builder, zones_s)]
    scale_traffic(builder, level["trafficGroups"])

#!/usr/bin/env python3
"""Writes content/levels/NN_city.json, one drivable level per city.

Each city is described in gen_levels_cities.py by its route (corner waypoints with fillet
radii), its street grid and extra streets, water and parks, and where the building zones
are. From that this script derives everything the level needs so that the geometry agrees
with itself: roads (the route's own streets, turn connectors, stubs), route points on the
kerb-side lane every <= 50 m, stops and stations in bays beside the kerb of straight stretches clear
of junctions, signals at the junctions the route crosses, signs, triggers, rescue barriers at
dead ends and over water, and buildings kept off every road. It checks the result the way the
game's loader does and refuses to write a level that would not load.

Run: python3 scripts/gen_levels.py   (deterministic; rewrites every level file)
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gen_levels_cities import CITIES  # noqa: E402
from gen_levels_economy import check_stations  # noqa: E402
from gen_levels_geometry import (add, bbox, bbox_overlap, box_corners, dir_of, heading_of,  # noqa: E402
                                 length, point_line_dist, point_seg_dist, poly_line_dist,
                                 poly_poly_dist, right_of, rotate, seg_intersection, sub, unit)
from gen_levels_path import Path  # noqa: E402
from gen_levels_sky import WEATHER_PRESETS, sky_for, storm_zones  # noqa: E402
import gen_levels_traffic  # noqa: E402

# One distance unit is added per (km/h / 52) every 2 s, so a unit is 104 km/h * 1 s of driving.
METRES_PER_UNIT = 104.0 / 3.6
ROUTE_POINT_STEP = 50.0  # route points come every 30 to 60 m (closer only around corners)
SIDEWALK = 3.5          # clear strip between a road edge and a building or park
STOP_SIZE = (3.5, 20.0)  # across, along: room for the 18 m articulated bus
STATION_SIZE = (4.0, 20.0)
BAY_WIDTH = 4.0          # a lay-by beside the kerb holds each stop and station
BAY_LENGTH = 24.0


def lane_offset(width, lanes):
    """Metres right of the centreline to the middle of the kerb-side lane (0 on a one-lane road)."""
    if lanes < 2:
        return 0.0
    return width / 2 - width / lanes / 2


def r2(v):
    return round(v, 2)


def box(x, z, h, sx, sz):
    return {"x": r2(x), "z": r2(z), "heading": r2(h % 360.0), "size": [r2(sx), r2(sz)]}


class LevelBuilder:
    def __init__(self, city, unlocks):
        self.city = city
        self.unlocks = unlocks
        self.rng = random.Random(1000 + city["index"] * 7919)
        self.path = Path(city["route"])
        self.L = self.path.length
        self.roads = []          # dicts: name, points, width, lanes, route (bool)
        self.reserved = []       # (s0, s1) stretches of route kept free for stops/stations
        self.obstacles = []      # polygons buildings must keep clear of
        self.rescue = []
        self.parks = []          # dicts kind, box(dict), poly
        self.leg_width = {}
        self.bays = {}           # route arc length -> centre of the bay built there

    # ----- roads -----------------------------------------------------------------------
    def width_of_leg(self, leg):
        w = self.city.get("leg_width", {}).get(leg)
        return w if w else self.city.get("route_road", (9.0, 2))

    def add_road(self, name, points, width, lanes, route=False):
        self.roads.append({"name": name, "points": [(r2(p[0]), r2(p[1])) for p in points],
                           "width": width, "lanes": lanes, "route": route})

    def build_roads(self):
        cy = self.city
        for g in cy.get("grids", []):
            self.add_grid(g)
        for rd in cy.get("roads", []):
            if "path" in rd:
                p = Path(rd["path"])
                self.add_road(rd["name"], p.polyline(0, p.length), rd["width"], rd["lanes"])
            else:
                self.add_road(rd["name"], rd["points"], rd["width"], rd["lanes"])
        for c in cy.get("crosses", []):
            leg, frac, left, right, name = c[:5]
            w, lanes = c[5] if len(c) > 5 else (9.0, 2)
            piece = [p for p in self.path.pieces if p.kind == "line" and p.leg == leg][0]
            x, z, h = piece.pose(piece.s0 + frac * (piece.s1 - piece.s0))
            rv = right_of(h)
            self.add_road(name, [add((x, z), rv, -left), add((x, z), rv, right)], w, lanes)
        explicit = [r for r in self.roads]
        self.add_route_roads(explicit)
        for corner, stub in cy.get("stubs", {}).items():
            self.add_stubs(corner, stub)

    def add_grid(self, g):
        ox, oz = g["origin"]
        h = g.get("heading", 0.0)
        w, lanes = g.get("road", (9.0, 2))
        skip = g.get("skip", [])
        # Lines of constant local x run along the local z axis ("avenues"), and the other way.
        for u in g.get("us", []):
            for z0, z1 in g.get("u_spans", {}).get(u, [g["z_range"]]):
                a = add((ox, oz), rotate((u, z0), h))
                b = add((ox, oz), rotate((u, z1), h))
                name = g.get("u_names", {}).get(u, "%s %d" % (g.get("u_prefix", "Avenue"), u))
                if ("u", u) not in skip:
                    self.add_road(name, [a, b], *g.get("u_road", {}).get(u, (w, lanes)))
        for v in g.get("vs", []):
            for x0, x1 in g.get("v_spans", {}).get(v, [g["x_range"]]):
                a = add((ox, oz), rotate((x0, v), h))
                b = add((ox, oz), rotate((x1, v), h))
                name = g.get("v_names", {}).get(v, "%s %d" % (g.get("v_prefix", "Street"), v))
                if ("v", v) not in skip:
                    self.add_road(name, [a, b], *g.get("v_road", {}).get(v, (w, lanes)))

    def covered(self, piece, explicit):
        for r in explicit:
            pts = r["points"]
            for i in range(len(pts) - 1):
                if (point_seg_dist(piece.a, pts[i], pts[i + 1]) < 0.5
                        and point_seg_dist(piece.b, pts[i], pts[i + 1]) < 0.5):
                    return True
        return False

    def add_route_roads(self, explicit):
        names = self.city.get("leg_names", [])
        run = []

        def flush():
            if not run:
                return
            s0, s1 = run[0].s0, run[-1].s1
            pts = self.path.polyline(s0, s1)
            if s0 <= 1e-6:
                d = dir_of(self.path.leg_headings[0])
                pts.insert(0, add(pts[0], d, -self.city.get("start_ext", 40.0)))
            if s1 >= self.L - 1e-6:
                d = dir_of(self.path.leg_headings[-1])
                pts.append(add(pts[-1], d, self.city.get("end_ext", 30.0)))
            legs = sorted({p.leg for p in run} | {p.leg + 1 for p in run if p.kind == "arc"})
            w, lanes = max((self.width_of_leg(lg) for lg in legs), key=lambda t: t[0])
            line_legs = [p.leg for p in run if p.kind == "line"]
            leg = line_legs[0] if line_legs else run[0].leg
            name = leg_name(leg)
            if not line_legs:
                name += " turn"
            self.add_road(name, pts, w, lanes, route=True)
            run.clear()

        def leg_name(leg):
            return names[leg] if leg < len(names) else "Route %d" % leg

        for p in self.path.pieces:
            if p.kind == "line" and self.covered(p, explicit):
                flush()
                continue
            # A new street name starts a new road; the turn before it stays with the old one.
            if p.kind == "line" and any(q.kind == "line" and leg_name(q.leg) != leg_name(p.leg) for q in run):
                flush()
            run.append(p)
        flush()

    def add_stubs(self, corner, lengths):
        """Streets that carry on past a corner: forward along the incoming leg, back along the outgoing one."""
        forward, back = lengths
        pts = self.path.points
        t = self.path.corner_tangent[corner]
        d1 = unit(sub(pts[corner], pts[corner - 1]))
        d2 = unit(sub(pts[corner + 1], pts[corner]))
        names = self.city.get("leg_names", [])
        if forward > 0:
            w, lanes = self.width_of_leg(corner - 1)
            self.add_road(names[corner - 1], [add(pts[corner], d1, -t), add(pts[corner], d1, forward)], w, lanes)
        if back > 0:
            w, lanes = self.width_of_leg(corner)
            self.add_road(names[corner], [add(pts[corner], d2, t), add(pts[corner], d2, -back)], w, lanes)

    # ----- geometry queries ------------------------------------------------------------
    def on_road(self, p, margin=0.0):
        return any(point_line_dist(p, r["points"]) <= r["width"] / 2 - margin for r in self.roads)

    def clear_of_roads(self, poly, gap):
        bb = bbox(poly)
        for r in self.roads:
            if not bbox_overlap(bb, bbox(r["points"], r["width"] / 2 + gap)):
                continue
            if poly_line_dist(poly, r["points"]) <= r["width"] / 2 + gap:
                return False
        return True

    def road_at(self, s):
        """(width, lanes) of the widest road under the route at s."""
        x, z, _ = self.path.pose(s)
        best = None
        for r in self.roads:
            d = point_line_dist((x, z), r["points"])
            if d < 0.5 and (best is None or r["width"] > best[0]):
                best = (r["width"], r["lanes"])
        if best is None:
            raise RuntimeError("%s: route at s=%.1f is not on a road" % (self.city["name"], s))
        return best

    def lane_offset_at(self, s):
        """Lane offset at s. In a bend, where a wide street may turn into a narrow one, the narrow
        street's lane holds, so the point never leaves the road."""
        if self.path.piece_at(s).kind != "arc":
            return lane_offset(*self.road_at(s))
        x, z, _ = self.path.pose(s)
        return min(lane_offset(r["width"], r["lanes"]) for r in self.roads
                   if point_line_dist((x, z), r["points"]) < 0.5)

    def road_width_at(self, s):
        return self.road_at(s)[0]

    def crossings(self):
        """Arc lengths where another road crosses a straight stretch of the route."""
        out = []
        for r in self.roads:
            if r["route"]:
                continue
            pts = r["points"]
            for p in self.path.pieces:
                if p.kind != "line":
                    continue
                for i in range(len(pts) - 1):
                    t = seg_intersection(p.a, p.b, pts[i], pts[i + 1])
                    if t is not None:
                        out.append((p.s0 + t * (p.s1 - p.s0), r["width"], r["name"]))
        return sorted(out)

    def find_free(self, s, half, reserve=True, backwards=False, bay=False):
        step = -2.0 if backwards else 2.0
        cand = s
        for _ in range(2000):
            if half <= cand <= self.L - half and self.path.straight_interval(cand, half) and all(
                    cand + half < a or cand - half > b for a, b in self.reserved) and (not bay or self.bay_fits(cand)):
                if reserve:
                    self.reserved.append((cand - half - 6.0, cand + half + 6.0))
                return cand
            cand += step
            if cand > self.L or cand < 0:
                break
        if not backwards:
            return self.find_free(s, half, reserve, True, bay)
        raise RuntimeError("%s: no free straight near s=%.0f" % (self.city["name"], s))

    def add_bay(self, s):
        """A lay-by beside the right kerb at s: a short one-lane road the stop or station stands in,
        so a bus waiting there leaves the driving lane free."""
        x, z, h = self.path.pose(s)
        w = self.road_width_at(s)
        fwd, rv = dir_of(h), right_of(h)
        mid = add((x, z), rv, w / 2 + BAY_WIDTH / 2)
        pts = [add(mid, fwd, -BAY_LENGTH / 2), add(mid, fwd, BAY_LENGTH / 2)]
        if not self.bay_fits(s):
            raise RuntimeError("%s: no room for a bay at s=%.0f" % (self.city["name"], s))
        self.add_road("%s bay" % self.leg_name_at(s), pts, BAY_WIDTH, 1)
        self.roads[-1]["bay"] = True
        self.bays[s] = mid

    def bay_geometry(self, s):
        x, z, h = self.path.pose(s)
        mid = add((x, z), right_of(h), self.road_width_at(s) / 2 + BAY_WIDTH / 2)
        return mid, box_corners(mid[0], mid[1], h, BAY_WIDTH, BAY_LENGTH + BAY_WIDTH)  # the road's round ends too

    def bay_fits(self, s):
        """Clear of parks and water, and of every street but the one it opens onto."""
        mid, poly = self.bay_geometry(s)
        x, z, _ = self.path.pose(s)
        if any(poly_poly_dist(poly, o) < 1.0 for o in self.obstacles):
            return False
        return all(point_line_dist((x, z), r["points"]) < 0.5 or poly_line_dist(poly, r["points"]) > r["width"] / 2 + 1.0
                   for r in self.roads)

    def kerb_box(self, s, size):
        _, _, h = self.path.pose(s)
        c = self.bays[s]
        return box(c[0], c[1], h, size[0], size[1])

    def leg_name_at(self, s):
        x, z, _ = self.path.pose(s)
        best = min((r for r in self.roads if r["route"]), key=lambda r: point_line_dist((x, z), r["points"]))
        return best["name"]

    def across_box(self, s, depth):
        x, z, h = self.path.pose(s)
        return box(x, z, h, self.road_width_at(s), depth)

    # ----- scenery ---------------------------------------------------------------------
    def add_park(self, kind, cx, cz, sx, sz, h=0.0):
        poly = box_corners(cx, cz, h, sx, sz)
        if not self.clear_of_roads(poly, 1.0):
            raise RuntimeError("%s: %s at (%.0f, %.0f) overlaps a road" % (self.city["name"], kind, cx, cz))
        self.parks.append({"kind": kind, "box": box(cx, cz, h, sx, sz), "poly": poly})
        self.obstacles.append(poly)
        if kind == "water":
            self.rescue.append(box(cx, cz, h, sx - 2.0, sz - 2.0))

    def dead_end_barriers(self):
        for r in self.roads:
            if r.get("bay"):
                continue  # a bay opens onto its street along its whole length
            pts = r["points"]
            for end, prev in ((pts[0], pts[1]), (pts[-1], pts[-2])):
                others = [o for o in self.roads if o is not r]
                if any(point_line_dist(end, o["points"]) <= o["width"] / 2 + 0.5 for o in others):
                    continue
                d = unit(sub(end, prev))
                c = add(end, d, r["width"] / 2 + 3.0)
                h = heading_of(*d)
                poly = box_corners(c[0], c[1], h, r["width"] + 4.0, 2.0)
                if self.clear_of_roads(poly, 0.5) and all(poly_poly_dist(poly, o) > 0.5 for o in self.obstacles):
                    self.rescue.append(box(c[0], c[1], h, r["width"] + 4.0, 2.0))
                    self.obstacles.append(poly)

    def fill_buildings(self):
        out = []
        placed = [(o, bbox(o)) for o in self.obstacles]
        road_boxes = [(r, bbox(r["points"], r["width"] / 2)) for r in self.roads]
        for zone in self.city["zones"]:
            ox, oz = zone["origin"]
            h = zone.get("heading", 0.0)
            x0, z0, x1, z1 = zone["area"]
            pitch = zone.get("pitch", 30.0)
            smin, smax = zone.get("size", (14.0, 26.0))
            hmin, hmax = zone.get("height", (10.0, 40.0))
            reach = zone.get("reach", 55.0)
            u = x0
            while u <= x1:
                v = z0
                while v <= z1:
                    lx = u + self.rng.uniform(-0.15, 0.15) * pitch
                    lz = v + self.rng.uniform(-0.15, 0.15) * pitch
                    sx = self.rng.uniform(smin, smax)
                    sz = self.rng.uniform(smin, smax)
                    height = self.rng.uniform(hmin, hmax)
                    c = add((ox, oz), rotate((lx, lz), h))
                    v += pitch
                    for shrink in (1.0, 0.7):
                        poly = box_corners(c[0], c[1], h, sx * shrink, sz * shrink)
                        bb = bbox(poly)
                        near_roads = [r for r, rb in road_boxes
                                      if bbox_overlap((bb[0] - reach, bb[1] - reach, bb[2] + reach, bb[3] + reach), rb)]
                        if not near_roads:
                            break
                        gaps = [poly_line_dist(poly, r["points"]) - r["width"] / 2 for r in near_roads]
                        if min(gaps) > reach:
                            break
                        if min(gaps) <= SIDEWALK:
                            continue
                        grown = bbox(poly, 2.0)
                        if any(bbox_overlap(grown, q[1]) and poly_poly_dist(poly, q[0]) < 2.0 for q in placed):
                            continue
                        placed.append((poly, bb))
                        out.append({"box": box(c[0], c[1], h, sx * shrink, sz * shrink),
                                    "height": r2(height), "poly": poly})
                        break
                u += pitch
        return out

    # ----- level -----------------------------------------------------------------------
    def route_points(self, must):
        marks = sorted({0.0, self.L} | set(must))
        ss = []
        for a, b in zip(marks, marks[1:]):
            k = max(1, int(math.ceil((b - a) / ROUTE_POINT_STEP)))
            if (b - a) / k < 30.0 and k > 1:
                k -= 1
            ss += [a + (b - a) * j / k for j in range(k)]
        ss.append(self.L)
        # The bus starts at s = 0, so the first point sits a little ahead of it.
        ss = [s for s in ss if s >= 20.0 or s == 0.0]
        ss[0] = min(20.0, ss[1] / 2) if len(ss) > 1 else 20.0
        return ss

    def build(self):
        cy = self.city
        self.build_roads()
        for pk in cy.get("parks", []):
            self.add_park(*pk)
        L = self.L
        if not 1500.0 <= L <= 3000.0:
            raise RuntimeError("%s: route is %.0f m, wanted 1.5 to 3 km" % (cy["name"], L))
        for s, w, _ in self.crossings():
            self.reserved.append((s - w / 2 - 8.0, s + w / 2 + 8.0))

        wash_s = self.find_free(70.0, 12.0, bay=True)
        service_s = self.find_free(wash_s + 50.0, 12.0, bay=True)
        tyre_s = self.find_free(service_s + 50.0, 12.0, bay=True)
        pick_s = self.find_free(max(280.0, tyre_s + 70.0), 12.0, bay=True)
        drop_s = self.find_free(L - 270.0, 12.0, bay=True)
        park_s = self.find_free(L - 24.0, 12.0, backwards=True, bay=True)
        fuel_ss = [self.find_free(L * f, 12.0, bay=True) for f in ((0.45, 0.78) if L > 2300 else (0.45,))]
        toll_s = self.find_free(L * cy.get("toll_at", 0.62), 8.0)
        second_s = self.find_free(L * 0.5, 3.0)
        patch_s = self.find_free(L * cy.get("patch_at", 0.3), 3.0)

        # Every bend gets points at its ends and middle, so the drawn line rounds the corner
        # along the lane instead of cutting across the block.
        for bay_s in [wash_s, service_s, tyre_s, pick_s, drop_s, park_s] + fuel_ss:
            self.add_bay(bay_s)

        arc_marks = [m for p in self.path.pieces if p.kind == "arc" for m in (p.s0, (p.s0 + p.s1) / 2, p.s1)]
        ss = self.route_points(arc_marks)
        poses = [self.path.pose(s) for s in ss]

        def nearest_index(s):
            return min(range(len(ss)), key=lambda i: abs(ss[i] - s))

        pick_i, drop_i = nearest_index(pick_s), nearest_index(drop_s)
        inner = list(range(pick_i + 2, drop_i - 1))
        saves = set(inner[int(len(inner) * k / 5)] for k in range(5)) if len(inner) >= 5 else set(inner)
        route = []
        for i, (s, (x, z, h)) in enumerate(zip(ss, poses)):
            # The point sits on the kerb-side driving lane; its trigger still spans the whole
            # carriageway, so a bus in the other lane passes it too.
            w = self.road_width_at(s)
            off = self.lane_offset_at(s)
            c = add((x, z), right_of(h), off)
            rp = box(c[0], c[1], h, w + 2 * off, 4.0)
            rp["save"] = i in saves
            route.append(rp)

        # Signals at the junctions the route crosses, at least 150 m apart.
        signals = []
        last = -1e9
        for s, w, name in self.crossings():
            if s < 80.0 or s > L - 80.0 or s - last < 150.0 or len(signals) >= 3:
                continue
            last = s
            vs = s - (w / 2 + 2.0)
            wr = self.road_width_at(vs)
            x, z, h = self.path.pose(vs)
            c = add((x, z), right_of(h), wr / 4)
            px, pz, _ = self.path.pose(s - (w / 2 + 1.0))
            pole = add((px, pz), right_of(h), wr / 2 + 1.0)
            green = self.rng.choice((14, 16, 18, 20))
            red = self.rng.choice((10, 12, 14))
            signals.append({"name": "%s signal" % name, "x": r2(pole[0]), "z": r2(pole[1]), "heading": r2(h),
                            "redLightVolume": box(c[0], c[1], h, wr / 2 - 0.5, 3.0),
                            "greenSeconds": green, "yellowSeconds": 3, "redSeconds": red,
                            "offsetSeconds": self.rng.randrange(0, green + red)})
        if len(signals) < 2:
            raise RuntimeError("%s: only %d signalled junctions" % (cy["name"], len(signals)))

        zones = []
        zones_s = []
        for f, length_m, kmh in cy["limits"]:
            s0 = L * f
            s1 = min(s0 + length_m, L - 30.0)
            zones_s.append((s0, s1))
            zones.append({"limitKmh": kmh, "startSign": self.across_box(s0, 3.0),
                          "endSign": self.across_box(s1, 3.0),
                          "camera": self.across_box((s0 + s1) / 2, 4.0)})

        tx, tz, th = self.path.pose(toll_s)
        tolls = [{"name": cy.get("toll_name", "Toll plaza"), "trigger": self.across_box(toll_s, 6.0),
                  "toll": 50, "barrier": {"x": r2(tx), "z": r2(tz), "heading": r2(th)}}]

        patch_lot = self.place_patch_lot(patch_s + 90.0)
        self.dead_end_barriers()

        groups = self.traffic_groups()
        activators = [{"trigger": self.across_box(self.find_free(L * f, 2.0, reserve=False), 4.0),
                       "firstGroup": 0, "group": g}
                      for f, g in ((0.33, 1), (0.64, 2)) if g < len(groups)]
        weather = []
        for f, idx in cy["weather"] + storm_zones(cy):
            x, z, h = self.path.pose(L * f)
            weather.append({"trigger": box(x, z, h, 140.0, 260.0), "weatherIndex": idx})

        buildings = self.fill_buildings()
        parts, home, nxt, patch = self.city_parts(buildings, second_s, patch_lot)

        sx, sz, sh = self.path.pose(0.0)
        start = add((sx, sz), right_of(sh), 1.75)
        level = {
            "index": cy["index"],
            "name": cy["name"],
            "cityKey": cy["key"],
            "totalDistance": int(round(sum(length(sub((route[i + 1]["x"], route[i + 1]["z"]), (route[i]["x"], route[i]["z"])))
                                           for i in range(len(route) - 1)) / METRES_PER_UNIT
                                       + length(sub((route[0]["x"], route[0]["z"]), start)) / METRES_PER_UNIT)),
            "start": {"x": r2(start[0]), "y": 0.0, "z": r2(start[1]), "heading": r2(sh)},
            "roads": [{"name": r["name"], "width": r["width"], "lanes": r["lanes"],
                       "points": [[p[0], p[1]] for p in r["points"]]} for r in self.roads],
            "cityParts": parts,
            "homeCity": home,
            "nextCity": nxt,
            "secondCityTrigger": self.across_box(second_s, 4.0),
            "roadPatches": [patch],
            "routePoints": route,
            "pickUpStop": self.kerb_box(pick_s, STOP_SIZE),
            "dropStop": self.kerb_box(drop_s, STOP_SIZE),
            "finalParking": dict(self.kerb_box(park_s, STATION_SIZE), unlockedCityName=self.unlocks),
            "fuelStations": [self.kerb_box(s, STATION_SIZE) for s in fuel_ss],
            "serviceStation": self.kerb_box(service_s, STATION_SIZE),
            "tyreStation": self.kerb_box(tyre_s, STATION_SIZE),
            "washStation": self.kerb_box(wash_s, STATION_SIZE),
            "speedLimitZones": zones,
            "trafficSignals": signals,
            "tollPlazas": tolls,
            "trafficGroups": groups,
            "trafficActivators": activators,
            "weatherZones": weather,
            "rescueColliders": self.rescue,
            "sky": sky_for(cy),
        }
        gen_levels_traffic.extend(self, level, zones_s)
        self.check(level, buildings)
        return level

    def place_patch_lot(self, s):
        for k in range(30):
            x, z, h = self.path.pose(min(s + 25.0 * k, self.L - 40.0))
            w = self.road_width_at(min(s + 25.0 * k, self.L - 40.0))
            for side in (-1.0, 1.0):
                c = add((x, z), right_of(h), side * (w / 2 + SIDEWALK + 2.0 + 13.0))
                poly = box_corners(c[0], c[1], h, 24.0, 36.0)
                if self.clear_of_roads(poly, SIDEWALK) and all(poly_poly_dist(poly, o) > 2.0 for o in self.obstacles):
                    self.obstacles.append(poly)
                    return (c[0], c[1], h)
        raise RuntimeError("%s: no room for the road patch lot" % self.city["name"])

    def traffic_groups(self):
        samples = self.path.samples(5.0)
        thirds = [[], [], []]
        for i, r in enumerate(self.roads):
            if r.get("bay"):
                continue  # no through traffic in a lay-by
            pts = r["points"]
            mid = pts[len(pts) // 2] if len(pts) > 2 else ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
            s = min(samples, key=lambda q: (q[1] - mid[0]) ** 2 + (q[2] - mid[1]) ** 2)[0]
            thirds[min(2, int(3 * s / self.L))].append(i)
        names = self.city.get("traffic_names", ("Morning commuters", "Midday traffic", "Evening rush"))
        groups = []
        for k, roads in enumerate(thirds):
            if not roads:
                continue
            total = sum(length(sub(self.roads[i]["points"][j + 1], self.roads[i]["points"][j]))
                        for i in roads for j in range(len(self.roads[i]["points"]) - 1))
            groups.append({"name": names[k], "roads": roads, "cars": max(3, min(14, int(total / 90.0)))})
        return groups

    def city_parts(self, buildings, second_s, patch_lot):
        samples = self.path.samples(4.0)

        def s_of(p):
            return min(samples, key=lambda q: (q[1] - p[0]) ** 2 + (q[2] - p[1]) ** 2)[0]

        slug = self.city["file"].split("_", 1)[1]
        home = {"name": slug + "_" + self.city["home_part"], "items": []}
        nxt = {"name": slug + "_" + self.city["next_part"], "items": []}
        for b in buildings + self.parks:
            ss = [s_of(p) for p in b["poly"]]
            if min(ss) < second_s + 150.0:
                home["items"].append(b)
            if max(ss) > second_s - 150.0:
                nxt["items"].append(b)
        px, pz, ph = patch_lot
        works = {"name": slug + "_roadworks", "items": [
            {"kind": "construction", "box": box(px, pz, ph, 24.0, 36.0), "poly": None}]}
        done = {"name": slug + "_new_block", "items": [
            {"box": box(px, pz, ph, 22.0, 34.0), "height": r2(self.rng.uniform(18.0, 45.0)), "poly": None}]}

        def part_json(part):
            items = part["items"]
            cx = r2(sum(i["box"]["x"] for i in items) / len(items))
            cz = r2(sum(i["box"]["z"] for i in items) / len(items))

            def local(i):
                b = dict(i["box"])
                b["x"], b["z"] = r2(b["x"] - cx), r2(b["z"] - cz)
                return b
            return {"name": part["name"], "x": cx, "z": cz, "heading": 0.0,
                    "buildings": [dict(local(i), height=i["height"]) for i in items if "height" in i],
                    "parks": [dict(local(i), kind=i["kind"]) for i in items if "kind" in i]}

        parts = [part_json(p) for p in (home, nxt, works, done)]
        patch = {"trigger": self.across_box(self.patch_trigger_s(patch_lot), 4.0),
                 "homePatch": works["name"], "nextPatch": done["name"]}
        return parts, home["name"], nxt["name"], patch

    def patch_trigger_s(self, lot):
        samples = self.path.samples(4.0)
        s_lot = min(samples, key=lambda q: (q[1] - lot[0]) ** 2 + (q[2] - lot[1]) ** 2)[0]
        return self.find_free(max(30.0, s_lot - 90.0), 3.0, reserve=False, backwards=True)

    # ----- self-check, mirroring the game's loader -------------------------------------
    def check(self, level, buildings):
        name = self.city["name"]
        def fail(msg):
            raise RuntimeError("%s: %s" % (name, msg))
        for i, rp in enumerate(level["routePoints"]):
            if not self.on_road((rp["x"], rp["z"])):
                fail("route point %d off road" % i)
            if i and length(sub((rp["x"], rp["z"]), (level["routePoints"][i - 1]["x"], level["routePoints"][i - 1]["z"]))) > 60.0:
                fail("route gap at %d" % i)
        triggers = [level["pickUpStop"], level["dropStop"], level["finalParking"], level["serviceStation"],
                    level["tyreStation"], level["washStation"], level["secondCityTrigger"]]
        triggers += level["speedCameras"]
        triggers += level["fuelStations"] + [z[k] for z in level["speedLimitZones"] for k in ("startSign", "endSign", "camera")]
        triggers += [s["redLightVolume"] for s in level["trafficSignals"]] + [t["trigger"] for t in level["tollPlazas"]]
        triggers += [a["trigger"] for a in level["trafficActivators"]] + [p["trigger"] for p in level["roadPatches"]]
        for t in triggers:
            if not self.on_road((t["x"], t["z"])):
                fail("trigger at (%.1f, %.1f) off road" % (t["x"], t["z"]))
        for key in ("pickUpStop", "dropStop", "finalParking"):
            st = level[key]
            poly = box_corners(st["x"], st["z"], st["heading"], *st["size"])
            fwd = dir_of(st["heading"])
            for r in level["roads"]:
                for a, b in zip(r["points"], r["points"][1:]):
                    d = sub(b, a)
                    sine = abs(fwd[0] * d[1] - fwd[1] * d[0]) / max(length(d), 1e-6)
                    if sine > math.sin(math.radians(20.0)) and poly_line_dist(poly, [a, b]) < r["width"] / 2:
                        fail("%s stands on a crossing or junction with %s" % (key, r["name"]))
        for pk in self.parks:
            if not self.clear_of_roads(pk["poly"], 0.0):
                fail("%s over road" % pk["kind"])
        for b in buildings:
            if not self.clear_of_roads(b["poly"], 0.0):
                fail("building over road")
        for rc in self.rescue:
            if not self.clear_of_roads(box_corners(rc["x"], rc["z"], rc["heading"], *rc["size"]), 0.0):
                fail("rescue collider over road")
        for z in level["speedLimitZones"]:
            if not 5 <= z["limitKmh"] <= 130:
                fail("speed limit")
        for w in level["weatherZones"]:
            if not 0 <= w["weatherIndex"] < WEATHER_PRESETS:
                fail("weather index")
        check_stations(level, fail)


def write_json(path, obj):
    """Indented JSON with short lists and flat objects on one line, so diffs stay readable."""
    def flat(v):
        if isinstance(v, list):
            return all(not isinstance(e, (list, dict)) for e in v)
        if isinstance(v, dict):
            return all(not isinstance(e, dict) and (not isinstance(e, list) or flat(e)) for e in v.values())
        return True

    def enc(v, ind):
        pad = "  " * ind
        if flat(v) or (isinstance(v, list) and all(isinstance(e, list) and flat(e) for e in v) and len(v) <= 2):
            return json.dumps(v, separators=(", ", ": "))
        if isinstance(v, list):
            return "[\n" + ",\n".join(pad + "  " + enc(e, ind + 1) for e in v) + "\n" + pad + "]"
        return "{\n" + ",\n".join(pad + "  " + json.dumps(k) + ": " + enc(e, ind + 1) for k, e in v.items()) + "\n" + pad + "}"

    with open(path, "w", encoding="utf-8") as f:
        f.write(enc(obj, 0) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = os.path.join(root, "content", "levels")
    os.makedirs(out_dir, exist_ok=True)
    for i, city in enumerate(CITIES):
        unlocks = CITIES[i + 1]["key"] if i + 1 < len(CITIES) else ""
        level = LevelBuilder(city, unlocks).build()
        path = os.path.join(out_dir, city["file"] + ".json")
        write_json(path, level)
        nb = sum(len(p["buildings"]) for p in level["cityParts"])
        print("%-28s route %5.0f m  %3d units  %2d roads  %3d route points  %3d buildings" % (
            city["file"] + ".json", LevelBuilder(city, unlocks).L, level["totalDistance"], len(level["roads"]),
            len(level["routePoints"]), nb))


if __name__ == "__main__":
    main()

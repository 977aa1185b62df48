"""A drivable path through corner waypoints: straight legs joined by circular fillets.

Waypoints are (x, z) or (x, z, radius); the radius rounds the corner at that waypoint.
Every position along the path is addressed by its arc length s in metres."""
import math

from gen_levels_geometry import add, angle_diff, heading_of, length, right_of, sub, unit


class Piece:
    def __init__(self, kind, s0, s1, leg, **kw):
        self.kind = kind  # "line" or "arc"
        self.s0, self.s1, self.leg = s0, s1, leg
        self.__dict__.update(kw)

    def pose(self, s):
        u = s - self.s0
        if self.kind == "line":
            p = add(self.a, self.d, u)
            return p[0], p[1], self.h
        turn = u / self.r  # radians turned so far
        h = self.h0 + math.degrees(turn) * self.sign
        rv = right_of(h)
        # The centre sits on the inside of the turn; the path is one radius away from it.
        p = add(self.c, rv, -self.r * self.sign)
        return p[0], p[1], h % 360.0


class Path:
    def __init__(self, waypoints, min_straight=4.0):
        pts = [(w[0], w[1]) for w in waypoints]
        radii = [w[2] if len(w) > 2 else 0.0 for w in waypoints]
        n = len(pts)
        if n < 2:
            raise ValueError("a path needs two waypoints")
        self.points = pts
        self.corner_tangent = [0.0] * n
        headings = [heading_of(*sub(pts[i + 1], pts[i])) for i in range(n - 1)]
        self.leg_headings = headings
        turns = [0.0] * n
        for i in range(1, n - 1):
            turns[i] = angle_diff(headings[i], headings[i - 1])
            if abs(turns[i]) > 1e-6:
                if radii[i] <= 0:
                    raise ValueError("corner %d at %s needs a radius" % (i, pts[i]))
                self.corner_tangent[i] = radii[i] * math.tan(math.radians(abs(turns[i])) / 2)
        self.pieces = []
        s = 0.0
        for i in range(n - 1):
            d = unit(sub(pts[i + 1], pts[i]))
            a = add(pts[i], d, self.corner_tangent[i])
            b = add(pts[i + 1], d, -self.corner_tangent[i + 1])
            seg = length(sub(b, a))
            if length(sub(pts[i + 1], pts[i])) - self.corner_tangent[i] - self.corner_tangent[i + 1] < min_straight:
                raise ValueError("leg %d from %s is too short for its corner radii" % (i, pts[i]))
            self.pieces.append(Piece("line", s, s + seg, i, a=a, b=b, d=d, h=headings[i]))
            s += seg
            if i + 1 < n - 1 and self.corner_tangent[i + 1] > 0:
                r = radii[i + 1]
                sign = 1.0 if turns[i + 1] > 0 else -1.0
                h0 = headings[i]
                c = add(b, right_of(h0), r * sign)
                arc = r * math.radians(abs(turns[i + 1]))
                self.pieces.append(Piece("arc", s, s + arc, i, c=c, r=r, sign=sign, h0=h0,
                                         corner=i + 1))
                s += arc
        self.length = s

    def piece_at(self, s):
        s = max(0.0, min(self.length, s))
        for p in self.pieces:
            if s <= p.s1 + 1e-9:
                return p
        return self.pieces[-1]

    def pose(self, s):
        s = max(0.0, min(self.length, s))
        return self.piece_at(s).pose(s)

    def samples(self, step=2.0):
        count = max(2, int(math.ceil(self.length / step)) + 1)
        return [(self.length * k / (count - 1),) + self.pose(self.length * k / (count - 1))
                for k in range(count)]

    def polyline(self, s0, s1, arc_step=3.0):
        """Road centreline points from s0 to s1: straight ends plus arcs sampled every arc_step."""
        out = []
        for p in self.pieces:
            if p.s1 < s0 - 1e-9 or p.s0 > s1 + 1e-9:
                continue
            a, b = max(p.s0, s0), min(p.s1, s1)
            if p.kind == "line":
                cuts = [a, b]
            else:
                k = max(1, int(math.ceil((b - a) / arc_step)))
                cuts = [a + (b - a) * j / k for j in range(k + 1)]
            for c in cuts:
                x, z, _ = p.pose(c)
                if not out or length(sub((x, z), out[-1])) > 0.05:
                    out.append((x, z))
        return out

    def straight_interval(self, s, half):
        """True when [s-half, s+half] lies inside one straight piece."""
        for p in self.pieces:
            if p.kind == "line" and p.s0 <= s - half and s + half <= p.s1:
                return True
        return False

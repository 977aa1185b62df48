"""Plane geometry for the level generator: x/z ground plane, heading in degrees,
0 = +z (north), growing clockwise seen from above (90 = +x, east)."""
import math


def heading_of(dx, dz):
    return math.degrees(math.atan2(dx, dz)) % 360.0


def dir_of(h):
    r = math.radians(h)
    return (math.sin(r), math.cos(r))


def right_of(h):
    r = math.radians(h)
    return (math.cos(r), -math.sin(r))


def add(a, b, k=1.0):
    return (a[0] + b[0] * k, a[1] + b[1] * k)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def length(v):
    return math.hypot(v[0], v[1])


def unit(v):
    n = length(v)
    return (v[0] / n, v[1] / n)


def angle_diff(h2, h1):
    """Signed heading change from h1 to h2 in (-180, 180]; positive turns right."""
    d = (h2 - h1) % 360.0
    return d - 360.0 if d > 180.0 else d


def rotate(p, h):
    """Local (x right, z forward) to world for a frame whose forward has heading h."""
    r, f = right_of(h), dir_of(h)
    return (p[0] * r[0] + p[1] * f[0], p[0] * r[1] + p[1] * f[1])


def unrotate(p, h):
    r, f = right_of(h), dir_of(h)
    return (p[0] * r[0] + p[1] * r[1], p[0] * f[0] + p[1] * f[1])


def point_seg_dist(p, a, b):
    ab = sub(b, a)
    ap = sub(p, a)
    den = ab[0] * ab[0] + ab[1] * ab[1]
    t = 0.0 if den < 1e-12 else max(0.0, min(1.0, (ap[0] * ab[0] + ap[1] * ab[1]) / den))
    return length(sub(p, add(a, ab, t)))


def point_line_dist(p, line):
    return min(point_seg_dist(p, line[i], line[i + 1]) for i in range(len(line) - 1))


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def segs_intersect(a, b, c, d):
    d1, d2 = _cross(c, d, a), _cross(c, d, b)
    d3, d4 = _cross(a, b, c), _cross(a, b, d)
    return ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0))


def seg_intersection(a, b, c, d):
    """Parameter t on a-b of the crossing with c-d, or None."""
    if not segs_intersect(a, b, c, d):
        return None
    r = sub(b, a)
    s = sub(d, c)
    den = r[0] * s[1] - r[1] * s[0]
    if abs(den) < 1e-12:
        return None
    q = sub(c, a)
    return (q[0] * s[1] - q[1] * s[0]) / den


def seg_seg_dist(a, b, c, d):
    if segs_intersect(a, b, c, d):
        return 0.0
    return min(point_seg_dist(a, c, d), point_seg_dist(b, c, d),
               point_seg_dist(c, a, b), point_seg_dist(d, a, b))


def box_corners(cx, cz, h, sx, sz):
    """Corners of a box: size sx across (local x), sz along its heading (local z)."""
    out = []
    for lx, lz in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)):
        o = rotate((lx * sx, lz * sz), h)
        out.append((cx + o[0], cz + o[1]))
    return out


def point_in_poly(p, poly):
    inside = False
    n = len(poly)
    for i in range(n):
        a, b = poly[i], poly[(i + 1) % n]
        if (a[1] > p[1]) != (b[1] > p[1]):
            x = a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
            if x > p[0]:
                inside = not inside
    return inside


def poly_line_dist(poly, line):
    """Distance from a convex polygon to a polyline; 0 when they touch."""
    if any(point_in_poly(p, poly) for p in line):
        return 0.0
    best = float("inf")
    n = len(poly)
    for i in range(len(line) - 1):
        for k in range(n):
            best = min(best, seg_seg_dist(line[i], line[i + 1], poly[k], poly[(k + 1) % n]))
            if best == 0.0:
                return 0.0
    return best


def poly_poly_dist(p, q):
    if any(point_in_poly(v, q) for v in p) or any(point_in_poly(v, p) for v in q):
        return 0.0
    best = float("inf")
    for i in range(len(p)):
        for k in range(len(q)):
            best = min(best, seg_seg_dist(p[i], p[(i + 1) % len(p)], q[k], q[(k + 1) % len(q)]))
    return best


def bbox(points, grow=0.0):
    xs = [p[0] for p in points]
    zs = [p[1] for p in points]
    return (min(xs) - grow, min(zs) - grow, max(xs) + grow, max(zs) + grow)


def bbox_overlap(a, b):
    return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]

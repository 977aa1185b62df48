"""The eleven cities in level order. Coordinates in metres, x east, z north.

route: corner waypoints (x, z[, fillet radius]); every leg runs on a street centreline.
grids: street grids (origin, heading, lines of constant local x "us" and constant local z "vs").
roads: extra streets; crosses: (leg, fraction, left m, right m, name[, (width, lanes)]) cut
across a route leg; stubs: {corner: (m past the corner, m back along the next leg)}.
parks: (kind, centre x, centre z, size across, size along[, heading]).
zones: where buildings go (local area in the zone's frame), with their sizes and heights.
limits: (route fraction, length m, km/h); weather: (route fraction, preset index).
"""
import math

from gen_levels_geometry import rotate

ROAD = (9.0, 2)
AVENUE = (16.0, 4)


def _world(points, heading):
    out = []
    for p in points:
        w = rotate((p[0], p[1]), heading)
        out.append((round(w[0], 3), round(w[1], 3)) + tuple(p[2:]))
    return out


# Denver's downtown grid is turned 45 degrees against the rest of the city.
_DENVER_LOCAL = [(0, -150), (0, 240, 22), (240, 240, 22), (240, 480)]
_DENVER_ROT = _world(_DENVER_LOCAL, 45.0)
_DENVER_D = _DENVER_ROT[-1]
_DENVER_E = (_DENVER_D[0] + 500.0, _DENVER_D[1])
_DENVER_ROUTE = _DENVER_ROT[:-1] + [(_DENVER_D[0], _DENVER_D[1], 40), (_DENVER_E[0], _DENVER_E[1], 25),
                                     (_DENVER_E[0], _DENVER_E[1] + 450.0)]

def _ordinal(n):
    suffix = "th" if 10 <= n % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th")
    return "%d%s" % (n, suffix)


# Manhattan's grid runs 29 degrees east of north.
_NY_H = 29.0
_NY_ROUTE = _world([(0, 0), (0, 800, 22), (260, 800, 22), (260, 1520, 22), (520, 1520, 22), (520, 1720)], _NY_H)
_NY_PARK = rotate((392.5, 1150), _NY_H)
_NY_RIVER = rotate((-340, 850), _NY_H)
_NY_STREETS = list(range(0, 1761, 80))
_NY_SPLIT = {v: [(-260, 260), (520, 780)] for v in _NY_STREETS if 900 < v < 1400}

CITIES = [
    dict(index=0, name="San Francisco", key="", file="00_san_francisco",
         home_part="downtown", next_part="embarcadero",
         route=[(0, -220), (0, 260, 22), (300, 260, 40), (640, 600, 120), (1150, 600, 150), (1330, 800)],
         leg_names=["Van Ness Avenue", "Geary Street", "Market Street", "The Embarcadero", "Bay Street"],
         leg_width={2: AVENUE, 3: AVENUE, 4: AVENUE},
         grids=[dict(origin=(0, 0), us=[-150, 0, 150, 300], z_range=(-300, 420),
                     vs=[-150, 0, 130, 260, 390], x_range=(-260, 440),
                     u_names={-150: "Franklin Street", 0: "Van Ness Avenue", 150: "Polk Street", 300: "Larkin Street"},
                     v_names={-150: "Fell Street", 0: "Hayes Street", 130: "Turk Street", 260: "Geary Street",
                              390: "Pine Street"})],
         crosses=[(2, 0.5, 110, 110, "4th Street"), (3, 0.25, 4, 160, "Harrison Street"),
                  (3, 0.6, 4, 160, "Bryant Street")],
         parks=[("plaza", 75, 195, 50, 40), ("park", -75, 65, 60, 50), ("water", 900, 706, 400, 188),
                ("park", 1010, 555, 80, 40)],
         zones=[dict(origin=(470, 430), heading=45, area=(-110, -250, 110, 250), pitch=30, size=(14, 24),
                     height=(20, 80)),
                dict(origin=(0, 0), area=(-250, -290, 1350, 900), pitch=30, size=(14, 24), height=(12, 60))],
         limits=[(0.1, 300, 40), (0.45, 280, 30), (0.8, 250, 50)],
         weather=[(0.6, 3)], toll_at=0.7, toll_name="Bay Bridge toll plaza", patch_at=0.3),

    dict(index=1, name="Las Vegas", key="LasVegas", file="01_las_vegas",
         home_part="strip", next_part="downtown",
         route=[(-300, 0), (0, 0, 25), (0, 1300, 30), (-250, 1300, 25), (-250, 1650)],
         leg_names=["Tropicana Avenue", "Las Vegas Boulevard", "Charleston Boulevard", "Fremont Street"],
         roads=[dict(name="Las Vegas Boulevard", points=[(0, -200), (0, 1500)], width=16.0, lanes=4),
                dict(name="Tropicana Avenue", points=[(-450, 0), (300, 0)], width=16.0, lanes=4),
                dict(name="Flamingo Road", points=[(-300, 300), (300, 300)], width=16.0, lanes=4),
                dict(name="Sands Avenue", points=[(-250, 600), (300, 600)], width=9.0, lanes=2),
                dict(name="Sahara Avenue", points=[(-300, 900), (300, 900)], width=16.0, lanes=4),
                dict(name="Charleston Boulevard", points=[(-450, 1300), (200, 1300)], width=16.0, lanes=4),
                dict(name="Fremont Street", points=[(-250, 1150), (-250, 1700)], width=9.0, lanes=2)],
         grids=[dict(origin=(0, 0), us=[-400, -100], z_range=(1150, 1700), vs=[1450, 1600], x_range=(-450, -50),
                     u_names={-400: "Main Street", -100: "Maryland Parkway"},
                     v_names={1450: "Carson Avenue", 1600: "Stewart Avenue"})],
         parks=[("desert", 150, 450, 150, 120), ("water", 130, 750, 60, 40), ("park", -150, 150, 100, 80)],
         zones=[dict(origin=(0, 0), area=(-450, -150, 300, 1150), pitch=70, size=(35, 60), height=(30, 120),
                     reach=70),
                dict(origin=(0, 0), area=(-450, 1150, 300, 1700), pitch=28, size=(12, 22), height=(10, 35))],
         limits=[(0.2, 350, 40), (0.6, 300, 50)],
         weather=[(0.5, 0), (0.85, 1)], toll_at=0.4, toll_name="Strip express toll", patch_at=0.3),

    dict(index=2, name="Los Angeles", key="LosAngeles", file="02_los_angeles",
         home_part="downtown", next_part="westside",
         route=[(0, 0), (0, 300, 25), (-400, 300, 200), (-900, 450, 200), (-1400, 450, 30), (-1400, 850)],
         leg_names=["Grand Avenue", "Wilshire Boulevard", "Wilshire Boulevard", "Wilshire Boulevard",
                    "Pacific Coast Highway"],
         leg_width={1: AVENUE, 2: AVENUE, 3: AVENUE, 4: AVENUE},
         grids=[dict(origin=(0, 0), us=[-150, 0, 150], z_range=(-100, 420), vs=[0, 150, 300], x_range=(-250, 250),
                     v_spans={300: [(-372, 250)]}, v_road={300: AVENUE},
                     u_names={-150: "Figueroa Street", 0: "Grand Avenue", 150: "Main Street"},
                     v_names={0: "Olympic Boulevard", 150: "7th Street", 300: "Wilshire Boulevard"})],
         crosses=[(2, 0.5, 150, 150, "La Brea Avenue"), (3, 0.45, 150, 150, "Bundy Drive")],
         stubs={4: (0, 150)},
         parks=[("park", -800, 250, 120, 100), ("beach", -1440, 650, 50, 500), ("water", -1560, 650, 180, 700)],
         zones=[dict(origin=(0, 0), area=(-260, -100, 260, 420), pitch=30, size=(16, 26), height=(20, 90)),
                dict(origin=(0, 0), area=(-1400, 150, -260, 700), pitch=32, size=(14, 26), height=(8, 30))],
         limits=[(0.12, 250, 40), (0.45, 350, 60), (0.85, 200, 40)],
         weather=[(0.85, 3)], toll_at=0.55, toll_name="Wilshire toll gate", patch_at=0.3),

    dict(index=3, name="Denver", key="Denver", file="03_denver",
         home_part="lodo", next_part="capitol_hill",
         route=_DENVER_ROUTE,
         leg_names=["16th Street", "Larimer Street", "17th Street", "Colfax Avenue", "Broadway"],
         leg_width={3: AVENUE, 4: AVENUE},
         grids=[dict(origin=(0, 0), heading=45, us=[-120, 0, 120, 240, 360], z_range=(-250, 560),
                     vs=[-120, 0, 120, 240, 360, 480], x_range=(-200, 440),
                     u_names={-120: "15th Street", 0: "16th Street", 120: "Market Street", 240: "17th Street",
                              360: "18th Street"},
                     v_names={-120: "Blake Street", 0: "Wazee Street", 120: "Lawrence Street", 240: "Larimer Street",
                              360: "Curtis Street", 480: "Champa Street"}),
                dict(origin=_DENVER_E, us=[-160, 0, 160], z_range=(-150, 530), vs=[-150, 0, 160, 320],
                     x_range=(-484, 240), u_road={0: AVENUE}, v_road={0: AVENUE},
                     u_names={-160: "Lincoln Street", 0: "Broadway", 160: "Logan Street"},
                     v_names={-150: "14th Avenue", 0: "Colfax Avenue", 160: "17th Avenue", 320: "20th Avenue"})],
         parks=[("park", 1090 + _DENVER_E[0] - 1009.12, 410, 130, 140), ("park", 84.85, 0, 105, 105, 45)],
         zones=[dict(origin=(0, 0), heading=45, area=(-200, -250, 440, 560), pitch=30, size=(14, 24),
                     height=(12, 60)),
                dict(origin=(0, 0), area=(520, -130, 1260, 700), pitch=30, size=(14, 24), height=(8, 30))],
         limits=[(0.15, 300, 40), (0.62, 300, 50)],
         weather=[(0.5, 2), (0.85, 1)], toll_at=0.55, toll_name="E-470 toll plaza", patch_at=0.3),

    dict(index=4, name="Kansas City", key="Kansas", file="04_kansas",
         home_part="crossroads", next_part="north_kc",
         route=[(-500, 100), (200, 100, 25), (200, 820, 40), (700, 820, 30), (700, 1000)],
         leg_names=["12th Street", "Broadway Bridge", "Armour Road", "Swift Street"],
         roads=[dict(name="Broadway Bridge", points=[(200, -60), (200, 1060)], width=9.0, lanes=2)],
         grids=[dict(origin=(0, 0), us=[-400, -200, 0], z_range=(-60, 480), vs=[100, 250, 400], x_range=(-560, 420),
                     u_names={-400: "Genessee Street", -200: "Wyandotte Street", 0: "Main Street"},
                     v_names={100: "12th Street", 250: "9th Street", 400: "5th Street"}),
                dict(origin=(0, 0), us=[450, 700], z_range=(680, 1060), vs=[820, 950], x_range=(60, 860),
                     u_names={450: "Burlington Street", 700: "Swift Street"},
                     v_names={820: "Armour Road", 950: "18th Avenue"})],
         parks=[("water", -203.5, 570, 793, 140), ("water", 553.5, 570, 693, 140), ("park", -300, 452, 180, 80)],
         zones=[dict(origin=(0, 0), area=(-560, -60, 420, 495), pitch=30, size=(14, 24), height=(10, 45)),
                dict(origin=(0, 0), area=(60, 650, 860, 1060), pitch=30, size=(14, 24), height=(8, 25))],
         limits=[(0.1, 300, 40), (0.42, 250, 50), (0.75, 250, 30)],
         weather=[(0.45, 2)], toll_at=0.49, toll_name="Broadway Bridge toll", patch_at=0.25),

    dict(index=5, name="Chicago", key="Chicago", file="05_chicago",
         home_part="loop", next_part="gold_coast",
         route=[(-300, 0), (300, 0, 22), (300, 600, 25), (560, 600, 40), (560, 1000, 300), (520, 1500)],
         leg_names=["Roosevelt Road", "Wells Street", "Ontario Street", "Lake Shore Drive", "Lake Shore Drive"],
         leg_width={3: AVENUE, 4: AVENUE},
         grids=[dict(origin=(0, 0), us=[-150, 0, 150, 300, 450], z_range=(-150, 720),
                     vs=[0, 150, 450, 600], x_range=(-400, 560),
                     u_names={-150: "Canal Street", 0: "LaSalle Street", 150: "Clark Street", 300: "Wells Street",
                              450: "State Street"},
                     v_names={0: "Roosevelt Road", 150: "Harrison Street", 450: "Kinzie Street",
                              600: "Ontario Street"})],
         crosses=[(3, 0.5, 250, 4, "Chicago Avenue"), (4, 0.4, 250, 4, "North Avenue")],
         stubs={3: (0, 250)},
         parks=[("water", -288, 300, 264, 50), ("water", -75, 300, 138, 50), ("water", 75, 300, 138, 50),
                ("water", 225, 300, 138, 50), ("water", 375, 300, 138, 50), ("water", 500.5, 300, 89, 50),
                ("water", 820, 1100, 360, 1300), ("beach", 610, 1100, 40, 800), ("park", 505, 525, 80, 130)],
         zones=[dict(origin=(0, 0), area=(-400, -150, 560, 720), pitch=28, size=(14, 22), height=(20, 110)),
                dict(origin=(0, 0), area=(200, 720, 560, 1550), pitch=30, size=(14, 24), height=(15, 60))],
         limits=[(0.12, 300, 30), (0.55, 400, 60), (0.85, 200, 40)],
         weather=[(0.7, 1), (0.9, 2)], toll_at=0.62, toll_name="Skyway toll plaza", patch_at=0.3),

    dict(index=6, name="New York", key="NewYork", file="06_new_york",
         home_part="midtown", next_part="upper_east",
         route=_NY_ROUTE,
         leg_names=["10th Avenue", "62nd Street", "8th Avenue", "80th Street", "6th Avenue"],
         grids=[dict(origin=(0, 0), heading=_NY_H, us=[-260, 0, 260, 520, 780], z_range=(-100, 1800),
                     vs=_NY_STREETS, x_range=(-260, 780), v_spans=_NY_SPLIT,
                     u_names={-260: "11th Avenue", 0: "10th Avenue", 260: "8th Avenue", 520: "6th Avenue",
                              780: "5th Avenue"},
                     v_names={v: _ordinal(42 + v // 80 * 2) + " Street" for v in _NY_STREETS})],
         roads=[dict(name="Broadway", points=[rotate((-260, 0), _NY_H), rotate((520, 880), _NY_H)],
                     width=9.0, lanes=2)],
         parks=[("park", _NY_PARK[0], _NY_PARK[1], 240, 490, _NY_H),
                ("water", _NY_RIVER[0], _NY_RIVER[1], 140, 2000, _NY_H)],
         zones=[dict(origin=(0, 0), heading=_NY_H, area=(-260, -100, 780, 1800), pitch=26, size=(12, 20),
                     height=(25, 150), reach=40)],
         limits=[(0.1, 300, 30), (0.5, 350, 40), (0.8, 200, 25)],
         weather=[(0.4, 2), (0.8, 1)], toll_at=0.62, toll_name="Lincoln Tunnel toll", patch_at=0.3),

    dict(index=7, name="San Antonio", key="SanAntonio", file="07_san_antonio",
         home_part="river_walk", next_part="pearl",
         route=[(0, 0), (300, 0, 60), (500, 200, 80), (500, 500, 80), (300, 700, 80), (300, 1000, 60),
                (600, 1150, 60), (900, 1150)],
         leg_names=["Commerce Street", "Alamo Street", "Broadway", "Houston Street", "St. Mary's Street",
                    "Pearl Parkway", "Grayson Street"],
         crosses=[(0, 0.5, 150, 150, "Market Street"), (2, 0.5, 150, 150, "Travis Street"),
                  (4, 0.5, 150, 150, "Pecan Street"), (6, 0.5, 150, 150, "Jones Avenue")],
         parks=[("water", 476, 287, 16, 90), ("water", 476, 413, 16, 90), ("water", 280, 780, 14, 110),
                ("plaza", 380, -60, 60, 40), ("park", 150, 450, 160, 200)],
         zones=[dict(origin=(0, 0), area=(-100, -200, 1000, 1300), pitch=30, size=(12, 22), height=(6, 25),
                     reach=50)],
         limits=[(0.1, 250, 30), (0.5, 300, 40), (0.78, 250, 30)],
         weather=[(0.55, 2)], toll_at=0.62, toll_name="Loop 1604 toll", patch_at=0.3),

    dict(index=8, name="New Orleans", key="NewOrleans", file="08_new_orleans",
         home_part="french_quarter", next_part="garden_district",
         route=[(0, 0), (0, 300, 22), (800, 300, 350), (800, -450, 30), (1100, -450)],
         leg_names=["Bourbon Street", "Decatur Street", "Tchoupitoulas Street", "Louisiana Avenue"],
         leg_width={1: AVENUE, 2: AVENUE},
         grids=[dict(origin=(0, 0), us=[0, 130, 260, 390], z_range=(-60, 304), u_spans={0: [(-60, 278)]},
                     vs=[0, 100, 200], x_range=(-80, 440),
                     u_names={0: "Bourbon Street", 130: "Royal Street", 260: "Chartres Street", 390: "Esplanade Avenue"},
                     v_names={0: "Canal Street", 100: "Bienville Street", 200: "St. Peter Street"})],
         roads=[dict(name="Jackson Avenue", points=[(960, -620), (960, -400)], width=9.0, lanes=2),
                dict(name="Magazine Street", points=[(700, -600), (1200, -600)], width=9.0, lanes=2)],
         parks=[("water", 190, 420, 580, 200), ("water", 860, 370, 300, 300), ("water", 910, -220, 190, 340),
                ("water", 910, 85, 190, 250), ("plaza", 65, 150, 100, 80), ("park", 620, 0, 200, 160)],
         zones=[dict(origin=(0, 0), area=(-80, -60, 440, 295), pitch=26, size=(12, 20), height=(8, 18)),
                dict(origin=(0, 0), area=(440, -620, 1200, 220), pitch=30, size=(14, 24), height=(8, 30),
                     reach=50)],
         limits=[(0.1, 250, 30), (0.45, 350, 50), (0.85, 200, 30)],
         weather=[(0.35, 2), (0.7, 2)], toll_at=0.62, toll_name="Crescent City Connection toll", patch_at=0.3),

    dict(index=9, name="Miami", key="Miami", file="09_miami",
         home_part="downtown", next_part="south_beach",
         route=[(0, 0), (0, 400, 25), (1000, 400, 40), (1000, 900)],
         leg_names=["Biscayne Boulevard", "MacArthur Causeway", "Collins Avenue"],
         leg_width={1: AVENUE},
         grids=[dict(origin=(0, 0), us=[-150, 0, 150, 300], z_range=(-100, 404), u_spans={0: [(-100, 375)]},
                     vs=[0, 130, 260], x_range=(-250, 320),
                     u_names={-150: "NW 2nd Avenue", 0: "Biscayne Boulevard", 150: "NE 2nd Avenue",
                              300: "Bayshore Drive"},
                     v_names={0: "Flagler Street", 130: "NE 5th Street", 260: "NE 10th Street"})],
         roads=[dict(name="Ocean Drive", points=[(1100, 396), (1100, 960)], width=9.0, lanes=2),
                dict(name="5th Street", points=[(930, 520), (1104, 520)], width=9.0, lanes=2),
                dict(name="10th Street", points=[(930, 650), (1104, 650)], width=9.0, lanes=2),
                dict(name="15th Street", points=[(930, 780), (1104, 780)], width=9.0, lanes=2)],
         stubs={2: (100, 0)},
         parks=[("water", 615, 560, 570, 280), ("water", 615, 240, 570, 300), ("water", 1300, 700, 240, 900),
                ("beach", 1140, 700, 60, 700)],
         zones=[dict(origin=(0, 0), area=(-250, -100, 320, 420), pitch=28, size=(14, 24), height=(25, 110)),
                dict(origin=(0, 0), area=(905, 420, 1106, 960), pitch=24, size=(12, 20), height=(8, 35), reach=40)],
         limits=[(0.1, 250, 40), (0.35, 400, 60), (0.8, 250, 30)],
         weather=[(0.45, 2), (0.85, 0)], toll_at=0.5, toll_name="Causeway toll plaza", patch_at=0.3),

    dict(index=10, name="Phoenix", key="Phoenix", file="10_phoenix",
         home_part="downtown", next_part="camelback",
         route=[(0, 0), (0, 800, 30), (800, 800, 30), (800, 1600, 30), (1150, 1600)],
         leg_names=["Central Avenue", "Indian School Road", "16th Street", "Camelback Road"],
         grids=[dict(origin=(0, 0), us=[0, 400, 800, 1200], z_range=(-100, 1700), vs=[0, 400, 800, 1200, 1600],
                     x_range=(-100, 1300), road=AVENUE,
                     u_names={0: "Central Avenue", 400: "7th Street", 800: "16th Street", 1200: "24th Street"},
                     v_names={0: "Van Buren Street", 400: "McDowell Road", 800: "Indian School Road",
                              1200: "Campbell Avenue", 1600: "Camelback Road"}),
                dict(origin=(0, 0), us=[200, 600, 1000], z_range=(-100, 1700), vs=[200, 600, 1000, 1400],
                     x_range=(-100, 1300),
                     u_names={200: "3rd Street", 600: "12th Street", 1000: "20th Street"},
                     v_names={200: "Roosevelt Street", 600: "Thomas Road", 1000: "Osborn Road",
                              1400: "Highland Avenue"})],
         parks=[("desert", 300, 300, 160, 160), ("park", 500, 1100, 160, 160), ("desert", 1100, 500, 160, 160),
                ("water", 700, 1300, 120, 120)],
         zones=[dict(origin=(0, 0), area=(-100, -100, 1300, 1700), pitch=36, size=(14, 30), height=(5, 20),
                     reach=35)],
         limits=[(0.1, 400, 40), (0.4, 400, 70), (0.75, 300, 50)],
         weather=[(0.5, 0), (0.8, 1)], toll_at=0.6, toll_name="Loop 202 toll", patch_at=0.3),
]

assert [c["index"] for c in CITIES] == list(range(len(CITIES)))
assert math.isfinite(_DENVER_E[0])

"""The day and climate of every city, for gen_levels.py.

climate: a word for the reader (not written); dayMinutes: game minutes for a whole day (a level
takes a few minutes, so a short day shows dusk on the way); startHour: the clock at the level
start; meanTemperature: degrees C around which the weather swings; randomWeather: presets the level may start in (0 clear, 1 cloudy, 2 rain,
3 fog, 4 storm); storms: route fractions where a storm zone sits, on top of the city's weather.
"""

WEATHER_PRESETS = 5  # 0 clear, 1 cloudy, 2 rain, 3 fog, 4 storm

_SKY = {
    "00_san_francisco": dict(dayMinutes=30, startHour=8.0, climate="mild", meanTemperature=16.0,
                             randomWeather=[0, 1, 3], storms=[]),
    "01_las_vegas": dict(dayMinutes=20, startHour=18.2, climate="hot", meanTemperature=34.0,
                         randomWeather=[0], storms=[]),
    "02_los_angeles": dict(dayMinutes=24, startHour=13.0, climate="warm", meanTemperature=25.0,
                           randomWeather=[0, 0, 1], storms=[]),
    "03_denver": dict(dayMinutes=24, startHour=16.5, climate="cold", meanTemperature=1.0,
                      randomWeather=[0, 1, 2], storms=[0.7]),
    "04_kansas": dict(dayMinutes=20, startHour=17.8, climate="mild", meanTemperature=14.0,
                      randomWeather=[1, 2, 4], storms=[0.7]),
    "05_chicago": dict(dayMinutes=24, startHour=6.0, climate="cold", meanTemperature=-2.0,
                       randomWeather=[1, 2, 3], storms=[]),
    "06_new_york": dict(dayMinutes=24, startHour=19.5, climate="cold", meanTemperature=5.0,
                        randomWeather=[0, 1, 2], storms=[0.6]),
    "07_san_antonio": dict(dayMinutes=24, startHour=11.0, climate="hot", meanTemperature=31.0,
                           randomWeather=[0, 1], storms=[0.8]),
    "08_new_orleans": dict(dayMinutes=20, startHour=18.5, climate="humid", meanTemperature=27.0,
                           randomWeather=[1, 2, 4], storms=[0.55]),
    "09_miami": dict(dayMinutes=24, startHour=15.0, climate="hot", meanTemperature=30.0,
                     randomWeather=[0, 2, 4], storms=[0.65]),
    "10_phoenix": dict(dayMinutes=24, startHour=12.0, climate="hot", meanTemperature=38.0,
                       randomWeather=[0], storms=[]),
}


def sky_for(city):
    """The level's "sky" section."""
    s = _SKY[city["file"]]
    return {k: s[k] for k in ("dayMinutes", "startHour", "meanTemperature", "randomWeather")}


def storm_zones(city):
    """Extra (route fraction, preset) weather zones: the city's storms."""
    return [(f, 4) for f in _SKY[city["file"]]["storms"]]

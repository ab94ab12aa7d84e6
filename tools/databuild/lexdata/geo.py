"""Places with Russian names and coordinates.

Cities come from libgweather's Locations.xml with their Russian names from its translation;
countries take their Russian names from the same translation and, as their point, the mean of
their listed cities. One Russian name names one place: a country wins over a city of the same
name, then a city in Russia, then the first city in the file's order (Москва, not Moscow, Idaho).
"""

import gettext
import math
import xml.etree.ElementTree as ET

LOCATIONS = "/usr/share/libgweather-4/Locations.xml"
TRANSLATION = "/usr/share/locale/ru/LC_MESSAGES/libgweather-4.0-locations.mo"


class Place:
    __slots__ = ("name", "lat", "lon", "kind", "country")

    def __init__(self, name, lat, lon, kind, country):
        self.name, self.lat, self.lon, self.kind, self.country = name, lat, lon, kind, country


def _translator():
    with open(TRANSLATION, "rb") as f:
        catalog = gettext.GNUTranslations(f)._catalog

    def tr(element):
        msgid = (element.text or "").strip()
        ctx = element.get("msgctxt")
        if ctx is not None:
            value = catalog.get("%s\x04%s" % (ctx, msgid))
            if value:
                return value
        return catalog.get(msgid)

    return tr


def _mean(points):
    lat = sum(p[0] for p in points) / len(points)
    # Longitudes are averaged on the circle, so a country across the 180th meridian stays put.
    x = sum(math.cos(math.radians(p[1])) for p in points)
    y = sum(math.sin(math.radians(p[1])) for p in points)
    return lat, math.degrees(math.atan2(y, x))


def places():
    tr = _translator()
    root = ET.parse(LOCATIONS).getroot()
    result = []
    for country in root.iter("country"):
        name_el = country.find("_name")
        iso = (country.findtext("iso-code") or "").strip()
        points = []
        for city in country.iter("city"):
            el = city.find("_name")
            coords = (city.findtext("coordinates") or "").split()
            if el is None or len(coords) != 2:
                continue
            ru = tr(el)
            lat, lon = float(coords[0]), float(coords[1])
            points.append((lat, lon))
            if ru:
                result.append(Place(ru, lat, lon, "city", iso))
        if name_el is not None and points:
            ru = tr(name_el)
            if ru:
                lat, lon = _mean(points)
                result.append(Place(ru, lat, lon, "country", iso))
    return result


def chosen(all_places):
    """One place per name (compared in upper case), chosen as the module says."""
    best = {}
    for order, p in enumerate(all_places):
        rank = (0 if p.kind == "country" else 1 if p.country == "RU" else 2, order)
        key = p.name.upper()
        if key not in best or rank < best[key][0]:
            best[key] = (rank, p)
    return [v[1] for v in best.values()]


def lines(all_places):
    """Value-Keys lines: "latitude,longitude" TAB name, in name order."""
    out = []
    for p in sorted(chosen(all_places), key=lambda p: p.name.upper()):
        name = " ".join(p.name.split())
        try:
            name.encode("cp1251")
        except UnicodeEncodeError:
            continue
        out.append(("%.4f,%.4f" % (p.lat, p.lon), name))
    return out

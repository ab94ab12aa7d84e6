"""Places with Russian names and coordinates.

Cities come from libgweather's Locations.xml with their Russian names from its translation, and
from the time-zone database (zone1970.tab) with CLDR's Russian names of its cities;
countries take their Russian names from the same translation and, as their point, the mean of
their listed cities. One Russian name names one place: a country wins over a city of the same
name, then a city in Russia, then the first city in the file's order (Москва, not Moscow, Idaho).
"""

import gettext
import math
import re
import xml.etree.ElementTree as ET

LOCATIONS = "/usr/share/libgweather-4/Locations.xml"
ZONES = "/usr/share/zoneinfo/zone1970.tab"
CLDR_RU = "/usr/share/unicode/cldr/common/main/ru.xml"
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


def _iso6709(text):
    """+DDMM[SS]+DDDMM[SS] as two decimal degrees."""
    m = re.match(r"^([+-])(\d{2})(\d{2})(\d{2})?([+-])(\d{3})(\d{2})(\d{2})?$", text)
    if not m:
        raise ValueError("координаты %r не в формате ISO 6709" % text)

    def degrees(sign, d, mi, se):
        v = int(d) + int(mi) / 60.0 + (int(se) / 3600.0 if se else 0.0)
        return -v if sign == "-" else v

    return degrees(*m.group(1, 2, 3, 4)), degrees(*m.group(5, 6, 7, 8))


def zone_cities():
    """Cities of the time-zone database, named by CLDR's Russian exemplar cities."""
    names = {}
    for zone in ET.parse(CLDR_RU).getroot().iter("zone"):
        city = zone.findtext("exemplarCity")
        if city and zone.get("type"):
            names[zone.get("type")] = city.strip()
    out = []
    with open(ZONES, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3 or fields[2] not in names:
                continue
            lat, lon = _iso6709(fields[1])
            out.append(Place(names[fields[2]], lat, lon, "zone", fields[0].split(",")[0]))
    return out


def chosen(all_places):
    """One place per name (compared in upper case), chosen as the module says."""
    best = {}
    for order, p in enumerate(all_places):
        # Time-zone cities only fill in names the weather locations do not have.
        rank = (0 if p.kind == "country" else 3 if p.kind == "zone" else 1 if p.country == "RU" else 2, order)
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

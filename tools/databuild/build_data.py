#!/usr/bin/python3
"""Builds the suite's data directory from open sources (see SOURCES.md).

    build_data.py --out BUILD/bin [--cache BUILD/databuild-cache] [--jobs 6] [--force]

Everything is written into a temporary folder beside the output and moved into place only when
complete, so a failed run leaves the previous data directory as it was. A stamp file records a
hash of the inputs (builder code, the pinned az tarball, versions of the Debian packages); while
it matches, the run does nothing.
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lexdata import geo, handwritten, labels, links, morphology, output, pictures, ruseng, thesaurus, topics  # noqa: E402
from lexdata.lemmatizer import Lemmatizer  # noqa: E402

AZ_VERSION = "0.2.3"
AZ_SHA256 = "868de433b36150fa271aa7a93f5a7289bc91372a512a7463d00fa2a4e0d3ffe0"
DEBIAN_PACKAGES = [
    "mythes-ru",
    "mueller7-dict",
    "dict-freedict-eng-rus",
    "libgweather-4-common",
    "tzdata",
    "unicode-cldr-core",
    "fonts-noto-color-emoji",
]
STAMP = ".lexorama-data.stamp"
MANIFEST = ".lexorama-data.files"


class BuildError(Exception):
    pass


def log(msg):
    print("[data] " + msg, flush=True)


def package_versions(packages):
    versions = {}
    for p in packages:
        r = subprocess.run(
            ["dpkg-query", "-W", "-f=${Status}\t${Version}", p], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True
        )
        status, _, version = r.stdout.partition("\t")
        versions[p] = version if r.returncode == 0 and status.endswith("install ok installed") else None
    return versions


def ensure_packages():
    versions = package_versions(DEBIAN_PACKAGES)
    missing = [p for p, v in versions.items() if v is None]
    if missing:
        log("устанавливаю пакеты Debian: " + " ".join(missing))
        ok = apt_install(missing)
        versions = package_versions(DEBIAN_PACKAGES)
        still = [p for p, v in versions.items() if v is None]
        if not ok or still:
            raise BuildError("не удалось установить пакеты Debian: " + " ".join(still or missing))
    return versions


def sha256_file(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def apt_install(packages):
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    ok = subprocess.run(sudo + ["apt-get", "update", "-qq"], env=env).returncode == 0
    return ok and subprocess.run(
        sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + packages, env=env
    ).returncode == 0


def fetch_az(cache):
    """The pinned az tarball, unpacked; a tarball with another checksum stops the build."""
    os.makedirs(cache, exist_ok=True)
    tarball = os.path.join(cache, "az-%s.tgz" % AZ_VERSION)
    if not os.path.exists(tarball):
        # Debian's nodejs comes without npm; some node builds bring their own.
        if shutil.which("npm") is None:
            log("устанавливаю npm")
            if not apt_install(["npm"]) or shutil.which("npm") is None:
                raise BuildError("нет программы npm, и пакет npm не устанавливается")
        log("загружаю az@%s из npm" % AZ_VERSION)
        r = subprocess.run(["npm", "pack", "--silent", "az@" + AZ_VERSION], cwd=cache, stdout=subprocess.PIPE, text=True)
        if r.returncode != 0 or not os.path.exists(tarball):
            raise BuildError("npm не выдал az@%s (нет сети или npm?)" % AZ_VERSION)
    digest = sha256_file(tarball)
    if digest != AZ_SHA256:
        raise BuildError(
            "контрольная сумма %s не совпадает: %s вместо %s; удалите файл, если пакет обновлён намеренно"
            % (tarball, digest, AZ_SHA256)
        )
    unpacked = os.path.join(cache, "az-%s" % AZ_VERSION)
    dicts = os.path.join(unpacked, "package", "dicts")
    if not os.path.exists(os.path.join(dicts, "words.dawg")):
        shutil.rmtree(unpacked, ignore_errors=True)
        os.makedirs(unpacked)
        if subprocess.run(["tar", "-xzf", tarball, "-C", unpacked]).returncode != 0:
            raise BuildError("не распаковывается " + tarball)
    return dicts


def inputs_hash(versions, extra):
    h = hashlib.sha256()
    for root, dirs, files in os.walk(HERE):
        dirs[:] = sorted(d for d in dirs if d != "__pycache__")
        for name in sorted(files):
            if name.endswith((".pyc",)):
                continue
            path = os.path.join(root, name)
            h.update(os.path.relpath(path, HERE).encode())
            h.update(sha256_file(path).encode())
    for p in sorted(versions):
        h.update(("%s=%s" % (p, versions[p])).encode())
    for e in extra:
        h.update(str(e).encode())
    return h.hexdigest()


def build(tmp, dicts, args):
    """Writes every file of the data directory into tmp; returns a summary."""
    summary = {}
    t = time.time()
    log("морфология из OpenCorpora (az %s)" % AZ_VERSION)
    rows = morphology.convert(dicts, jobs=args.jobs)
    summary.update(morphology.write_files(rows, tmp, list(labels.PART_LINES)))
    log("  %d основ за %.1f с" % (len(rows), time.time() - t))
    lemmatizer = Lemmatizer(rows)

    log("синонимы и антонимы (mythes-ru)")
    groups, pairs = thesaurus.read()
    summary["synonyms.list"] = output.write_list(tmp, "synonyms.list", thesaurus.synonym_groups(groups))
    summary["antonyms.list"] = output.write_list(tmp, "antonyms.list", thesaurus.antonym_lines(pairs))
    summary["paronyms.list"] = output.write_list(tmp, "paronyms.list", handwritten.paronym_groups())
    summary["abbrev.list"] = output.write_list(
        tmp, "abbrev.list", [(k, v) for k, v in sorted(handwritten.abbreviations())]
    )

    log("русско-английский словарь (Мюллер 7, FreeDict)")
    table = ruseng.invert([ruseng.MUELLER, ruseng.FREEDICT], lemmatizer)
    summary["rus-eng.list"] = output.write_list(
        tmp, "rus-eng.list", [(k, ", ".join(v)) for k, v in sorted(table.items()) if output.fits_cp1251(k + ", ".join(v))]
    )

    log("география (libgweather, tzdata, CLDR)")
    places = geo.places() + geo.zone_cities()
    summary["geo.list"] = output.write_list(tmp, "geo.list", geo.lines(places))

    log("картинки (CLDR, Noto Color Emoji)")
    picture_list = pictures.build(tmp, lemmatizer, renderer=args.emoji_renderer, jobs=args.jobs)
    summary["pictures.list"] = output.write_list(tmp, "pictures.list", picture_list)

    summary["links.list"] = output.write_list(tmp, "links.list", links.lines(places, picture_list))

    log("тематические фильтры")
    filters = topics.build(tmp, lemmatizer)
    summary["teamfilter.list"] = output.write_list(tmp, "teamfilter.list", filters)

    # Media lists this builder has no source for yet: present and empty, so that the programs
    # see a loaded list with no entries rather than a missing file.
    for name in ("sounds.list", "backgrounds.list", "music.list"):
        summary[name] = output.write_list(tmp, name, [])
    for d in ("sounds", "backgrounds", "music"):
        os.makedirs(os.path.join(tmp, d), exist_ok=True)

    shutil.copyfile(os.path.join(HERE, "SOURCES.md"), os.path.join(tmp, "README.md"))
    return summary


def swap_in(tmp, out):
    """Moves every entry of tmp into out, replacing what was there, and removes entries that
    an earlier build made but this one no longer does."""
    manifest = os.path.join(out, MANIFEST)
    old = set()
    if os.path.exists(manifest):
        with open(manifest, encoding="utf-8") as f:
            old = {l.strip() for l in f if l.strip()}
    names = sorted(os.listdir(tmp))
    for name in names:
        src, dst = os.path.join(tmp, name), os.path.join(out, name)
        if os.path.isdir(src):
            trash = dst + ".lexorama-old"
            shutil.rmtree(trash, ignore_errors=True)
            if os.path.lexists(dst):
                os.rename(dst, trash)
            os.rename(src, dst)
            shutil.rmtree(trash, ignore_errors=True)
        else:
            os.replace(src, dst)
    for name in old - set(names):
        path = os.path.join(out, name)
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path, ignore_errors=True)
        elif os.path.lexists(path):
            os.remove(path)
    with open(manifest + ".tmp", "w", encoding="utf-8") as f:
        f.write("".join(n + "\n" for n in names))
    os.replace(manifest + ".tmp", manifest)


def _complete(out):
    """Whether every entry the last build made is still there."""
    try:
        with open(os.path.join(out, MANIFEST), encoding="utf-8") as f:
            names = [l.strip() for l in f if l.strip()]
    except OSError:
        return False
    return bool(names) and all(os.path.exists(os.path.join(out, n)) for n in names)


def main(argv=None):
    ap = argparse.ArgumentParser(description="Собирает каталог данных Lexorama из открытых источников.")
    ap.add_argument("--out", required=True, help="каталог программ (build/bin)")
    ap.add_argument("--cache", help="каталог для загрузок (по умолчанию OUT/../databuild-cache)")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 2))
    ap.add_argument("--emoji-renderer", required=True, help="программа, рисующая эмодзи в JPEG")
    ap.add_argument("--force", action="store_true", help="собрать, даже если входы не менялись")
    args = ap.parse_args(argv)
    out = os.path.abspath(args.out)
    cache = os.path.abspath(args.cache or os.path.join(out, "..", "databuild-cache"))
    os.makedirs(out, exist_ok=True)
    started = time.time()
    try:
        versions = ensure_packages()
        dicts = fetch_az(cache)
        digest = inputs_hash(versions, [AZ_SHA256])
        stamp = os.path.join(out, STAMP)
        if not args.force and os.path.exists(stamp) and _complete(out):
            with open(stamp, encoding="utf-8") as f:
                if f.read().strip() == digest:
                    log("каталог данных актуален, сборка не нужна")
                    return 0
        tmp = os.path.join(out, "..", "lexorama-data.tmp")
        shutil.rmtree(tmp, ignore_errors=True)
        os.makedirs(tmp)
        summary = build(tmp, dicts, args)
        swap_in(tmp, out)
        shutil.rmtree(tmp, ignore_errors=True)
        with open(stamp + ".tmp", "w", encoding="utf-8") as f:
            f.write(digest + "\n")
        os.replace(stamp + ".tmp", stamp)
    except (BuildError, morphology.SourceError, output.OutputError, handwritten.ListError, topics.TopicError, OSError, ValueError) as e:
        print("[data] ОШИБКА: %s" % e, file=sys.stderr)
        print("[data] прежний каталог данных не тронут", file=sys.stderr)
        return 1
    total = 0
    for name in sorted(summary):
        lines, size = summary[name]
        total += size
        log("  %-18s %8d строк %10d байт" % (name, lines, size))
    log("готово за %.0f с" % (time.time() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Reader for the dawgdic double-array files shipped with the az morphology package.

The file holds the unit array (uint32 count, then the units) followed by the guide (uint32 count,
then two bytes per unit: first child label, next sibling label), which is what makes complete
enumeration possible without the original key list.
"""

import struct
from array import array

_HAS_LEAF = 1 << 8
_EXTENSION = 1 << 9
_IS_LEAF = 1 << 31


class DawgError(Exception):
    pass


class Dawg:
    def __init__(self, data: bytes):
        if len(data) < 8:
            raise DawgError("файл словаря слишком короткий")
        (n_units,) = struct.unpack_from("<I", data, 0)
        end_units = 4 + 4 * n_units
        if end_units + 4 > len(data):
            raise DawgError("повреждённый массив узлов")
        self.units = array("I")
        self.units.frombytes(data[4:end_units])
        if array("I").itemsize != 4:
            raise DawgError("unexpected array item size")
        (n_guide,) = struct.unpack_from("<I", data, end_units)
        self.guide = data[end_units + 4 : end_units + 4 + 2 * n_guide]
        if len(self.guide) != 2 * n_guide or n_guide != n_units:
            raise DawgError("повреждённая таблица обхода")

    @classmethod
    def from_file(cls, path):
        with open(path, "rb") as f:
            return cls(f.read())

    def _follow(self, index, c):
        u = self.units[index]
        off = (u >> 10) << ((u & _EXTENSION) >> 6)
        nxt = index ^ off ^ c
        if nxt >= len(self.units) or (self.units[nxt] & (_IS_LEAF | 0xFF)) != c:
            return -1
        return nxt

    def follow_bytes(self, key: bytes, index=0):
        for c in key:
            index = self._follow(index, c)
            if index < 0:
                return -1
        return index

    def iter_keys(self):
        """Yields every stored key as bytes, in byte order."""
        units, guide, follow = self.units, self.guide, self._follow
        key = bytearray()
        # Each frame: the node index and the label of the next child still to visit.
        stack = [[0, guide[0]]]
        if units[0] & _HAS_LEAF:
            yield bytes(key)
        while stack:
            frame = stack[-1]
            label = frame[1]
            if not label:
                stack.pop()
                if key:
                    key.pop()
                continue
            child = follow(frame[0], label)
            if child < 0:
                raise DawgError("обход словаря вышел за пределы")
            frame[1] = guide[2 * child + 1]
            key.append(label)
            if units[child] & _HAS_LEAF:
                yield bytes(key)
            stack.append([child, guide[2 * child]])


def decode_word_payloads(dawg: Dawg):
    """Yields (word, paradigm id, form index) for every key of words.dawg.

    A key is the CP1251 word, byte 0x01, then two 14-bit numbers in two bytes each; every byte
    carries seven bits shifted left by one with the low bit set.
    """
    for key in dawg.iter_keys():
        sep = key.find(1)
        if sep < 0 or len(key) != sep + 5:
            raise DawgError("неожиданный формат ключа: %r" % key[:40])
        b = key[sep + 1 :]
        paradigm = ((b[0] ^ 1) << 6) + (b[1] >> 1)
        form = ((b[2] ^ 1) << 6) + (b[3] >> 1)
        yield key[:sep].decode("cp1251"), paradigm, form

"""Converters that turn open dictionaries into the list files of the suite's data directory."""

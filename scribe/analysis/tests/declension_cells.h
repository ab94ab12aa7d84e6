#pragma once

// Cell coordinates of the declension and conjugation tables, as the tests name them.

namespace declension_cells {

enum Row { Nominative = 1, Genitive, Dative, Accusative, Instrumental, Prepositional };
enum Column { Masculine = 1, Feminine, Neuter, Plural };
enum Tense { Present = 4, Past, Future };
enum Person { I = 1, You, He, She, It };

} // namespace declension_cells

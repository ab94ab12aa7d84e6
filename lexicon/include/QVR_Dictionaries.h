#pragma once

// The dictionary classes of QVR_Lexicon. After Load every look-up only reads, so several threads
// may query one object at once; Load, Clear and QVR_Word_Frequency::Set need it to themselves.

#include "QVR_Lexicon.h"
#include "QVR_List.h"
#include "QVR_Sieve.h"
#include "QVR_Synonyms.h"
#include "QVR_Text.h"
#include "QVR_Word_Frequency.h"
#include "QVR_Word_Info.h"

/*
 * Supplies fontconfig's types, constants and functions as inline bodies that hold no state and do
 * no work. Initialisation reports failure, lookups return null or no match, and the cleanup calls
 * are empty, so a caller that tests its results finds no font here.
 */
#pragma once
// A browser has no fontconfig: this stands in for the few calls the font library makes, and
// FcInit's failure sends it to the faces packed at their Debian paths.
typedef unsigned char FcChar8;
typedef unsigned int FcChar32;
typedef int FcBool;
// These three stay incomplete types: callers can pass pointers to them but cannot create one or
// look inside.
typedef struct _FcPattern FcPattern;
typedef struct _FcCharSet FcCharSet;
typedef struct _FcConfig FcConfig;
typedef struct {
  int nfont;
  int sfont;
  FcPattern** fonts;
} FcFontSet;
typedef enum { FcResultMatch, FcResultNoMatch, FcResultTypeMismatch, FcResultNoId, FcResultOutOfMemory } FcResult;
typedef enum { FcMatchPattern, FcMatchFont, FcMatchScan } FcMatchKind;
#define FcFalse 0
#define FcTrue 1
#define FC_WEIGHT "weight"
#define FC_CHARSET "charset"
#define FC_FILE "file"
#define FC_INDEX "index"
#define FC_WEIGHT_REGULAR 80
#define FC_WEIGHT_BOLD 200

inline FcBool FcInit() { return FcFalse; }
inline void FcFini() {}
inline FcPattern* FcNameParse(const FcChar8*) { return nullptr; }
inline FcBool FcPatternAddInteger(FcPattern*, const char*, int) { return FcFalse; }
inline FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return FcFalse; }
inline void FcDefaultSubstitute(FcPattern*) {}
inline FcPattern* FcFontMatch(FcConfig*, FcPattern*, FcResult*) { return nullptr; }
// The charset and result arguments are left untouched, so only the null return tells the caller
// that there is no set.
inline FcFontSet* FcFontSort(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult*) { return nullptr; }
inline void FcPatternDestroy(FcPattern*) {}
inline void FcFontSetDestroy(FcFontSet*) {}
// The getters never write their output argument; callers must check for FcResultMatch before
// reading it.
inline FcResult FcPatternGetCharSet(const FcPattern*, const char*, int, FcCharSet**) { return FcResultNoMatch; }
inline FcResult FcPatternGetString(const FcPattern*, const char*, int, FcChar8**) { return FcResultNoMatch; }
inline FcResult FcPatternGetInteger(const FcPattern*, const char*, int, int*) { return FcResultNoMatch; }
inline FcBool FcCharSetHasChar(const FcCharSet*, FcChar32) { return FcFalse; }

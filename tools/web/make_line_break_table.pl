#!/usr/bin/perl
# Writes platform/sdl/line_break_table.inc: the Unicode line-breaking class (UAX #14) of every
# code point as ranges, from the Unicode data that comes with Perl. Code points left out are of
# class AL or unassigned, which the line breaker treats alike, or Hangul syllables, whose class
# (H2 or H3) the line breaker computes.
#
#   perl tools/web/make_line_break_table.pl > platform/sdl/line_break_table.inc
use strict;
use warnings;
use Unicode::UCD qw(prop_invmap);

my ($starts, $values) = prop_invmap('Line_Break');
print "// Made by tools/web/make_line_break_table.pl from Unicode ", Unicode::UCD::UnicodeVersion(),
  "; do not edit.\n";
for my $i (0 .. $#$starts) {
  my $class = $values->[$i] eq 'Unknown' ? 'XX' : $values->[$i];
  next if $class eq 'AL' || $class eq 'XX' || $class eq 'H2' || $class eq 'H3';
  my $end = $i < $#$starts ? $starts->[$i + 1] - 1 : 0x10FFFF;
  printf "{0x%04X, 0x%04X, Lb::%s},\n", $starts->[$i], $end, $class;
}

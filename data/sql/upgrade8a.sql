-- Step 8 of the upgrade, first script: the columns that take the place of the old send status.

alter table [frm] add [attach] varbinary(max) null;

alter table [frm] add [sendstat] int null;

alter table [frm] add [valid] nvarchar(1) null;

alter table [frm] add [valinfo] nvarchar(max) null;

alter table [frm] add [sigtype] nvarchar(1) null;

alter table [frm] add [gate] nvarchar(1) null;
